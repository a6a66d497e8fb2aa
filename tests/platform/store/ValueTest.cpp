/*
 * Exercises how a Value shares what it holds: reference counts through copies, moves and lists,
 * what empty pointers turn into, and how a Record keys, orders and copies its fields. Each test
 * builds its own objects, so they can run in any order.
 */
#include "platform/store/Value.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace platform;

namespace {

TEST(Value, CopiesShareOneObjectWhichTheLastReferenceFrees) {
  auto r = Record::make();
  EXPECT_EQ(r.use_count(), 1);
  {
    Value a(r);
    Value b = a;
    // Three owners: r, a and b.
    EXPECT_EQ(r.use_count(), 3);
    EXPECT_EQ(b.asRecord(), r);
    Value c = std::move(b);
    // A move hands b's reference to c without adding one, so the owners are now r, a and c.
    EXPECT_EQ(r.use_count(), 3);
    EXPECT_TRUE(b.isNull());  // NOLINT: a moved-from value is null
    c = Value(1);
    EXPECT_EQ(r.use_count(), 2);
  }
  EXPECT_EQ(r.use_count(), 1);
  auto list = List::make();
  list->items.push_back(Value(r));
  list->items.push_back(Value(r));
  EXPECT_EQ(r.use_count(), 3);
  // Here list is the sole owner of the List, so the reset destroys both items and the count falls
  // from 3 to 1.
  list.reset();
  EXPECT_EQ(r.use_count(), 1);
}

TEST(Value, AValueOfNoTextIsNull) {
  // The braces matter: with parentheses this line would declare a function named v.
  const Value v{TextPtr()};
  EXPECT_TRUE(v.isNull());
  EXPECT_EQ(v.asStringRef(), "");
  EXPECT_EQ(Key(TextPtr()).str(), "");
}

TEST(Value, AValueOfNoRecordOrListIsNeitherNullNorARecordOrList) {
  for (const Value& v : {Value(RecordPtr()), Value(ListPtr())}) {
    EXPECT_FALSE(v.isNull());
    EXPECT_FALSE(v.isRecord());
    EXPECT_FALSE(v.isList());
    EXPECT_EQ(v.asRecord(), nullptr);
    EXPECT_EQ(v.asList(), nullptr);
    // An empty record or list pointer is unequal even to itself.
    EXPECT_FALSE(deepEqual(v, v));
  }
}

TEST(Value, FieldsReadAsTextKeysInKeyOrder) {
  auto r = Record::make();
  r->set("b", 2);
  r->set(std::string("a"), "one");
  const Key c("c");
  r->set(c, true);
  r->fields.emplace("a", 99);  // present: kept as it was
  r->fields["d"] = 4.5;
  std::map<std::string, std::string> seen;
  std::string order;
  for (const auto& [key, value] : r->fields) {
    // The bool under "c" is not a string, so it is read through asNumber like the numbers.
    seen[key] = value.isString() ? value.asString() : std::to_string(value.asNumber());
    order += key.str();
  }
  EXPECT_EQ(order, "abcd");
  EXPECT_EQ(seen["a"], "one");
  EXPECT_EQ(r->fields.find("c")->first.text(), c.text()) << "a key already made is shared";
  EXPECT_TRUE(r->fields.find("c")->first == "c");
  EXPECT_TRUE(r->fields.find("c")->first == std::string("c"));
  r->erase("b");
  EXPECT_FALSE(r->has("b"));
  EXPECT_EQ(r->fields.size(), 3u);
  const RecordPtr copy = deepCopy(*r);
  EXPECT_TRUE(deepEqual(Value(copy), Value(r)));
  EXPECT_EQ(copy->fields.begin()->first.text(), r->fields.begin()->first.text())
      << "keys never change: shared";
}

}  // namespace

#include "platform/store/StoreJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A copy on a medium that hands its bytes over `piece` at a time and, when `failAt` is
// reached, fails.
class PieceReader : public StoreMedium::Reader {
 public:
  PieceReader(std::string text, size_t piece, int64_t size = -1, size_t failAt = std::string::npos)
      : text_(std::move(text)),
        piece_(piece),
        size_(size < 0 ? static_cast<int64_t>(text_.size()) : size),
        failAt_(failAt) {}
  int64_t size() const override { return size_; }
  int64_t next(char* to, size_t n, std::string& why) override {
    if (at_ >= failAt_) {
      why = "cannot be read (Input/output error)";
      return -1;
    }
    const size_t count = std::min({n, piece_, text_.size() - at_, failAt_ - at_});
    std::memcpy(to, text_.data() + at_, count);
    at_ += count;
    return static_cast<int64_t>(count);
  }

 private:
  std::string text_;
  size_t piece_;
  int64_t size_;
  size_t failAt_;
  size_t at_ = 0;
};

std::string encoded(const RecordPtr& data) {
  return StoreJson::encode(*data).text;
}

// A store of `count` profiles as the store writes it (compact, keys in order), long enough
// to take many of the pieces a reading fills.
std::string manyProfiles(int count) {
  std::string t = R"({"initialized":true,"savedProfileArray":[)";
  for (int i = 0; i < count; ++i) {
    if (i > 0) t += ",";
    t += R"({"Name":"Controller )" + std::to_string(i) + R"( \"Zoë\" 😀","Rank":"Safe Controller",)" +
         R"("earnings":{"level1":)" + std::to_string(i) + R"(.5,"level2":-7},"flags":[true,false,null]})";
  }
  return t + "]}";
}

TEST(StoreJson, ReadingPieceByPieceGivesWhatReadingWholeGives) {
  const std::vector<std::string> texts{
      "{}",
      R"({"a":{"b":{"c":[1,[2,[3,{}]],[]]}},"n":null,"t":true,"f":false})",
      R"({"escapes":"\"\\\/\b\f\n\r\t\u0001","utf8":"Zo\u00c3\u00ab Zoë 🛫","pair":"\ud83d\ude00"})",
      R"({"numbers":[0,-0,1,-2000,2000000,1237.5,0.1,1e300,-1.5e-7,9007199254740993,18446744073709551615]})",
      " \n\t{ \"spaced\" : [ 1 , 2 ] , \"key\" : \"v\" } \n",
      R"({"same":1,"same":2,"b":3,"a":4})",
      R"({"a long key that no pool keeps, longer than forty bytes":"and a text longer than forty bytes too"})",
      manyProfiles(400),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 80));
    const StoreJson::Decoded whole = StoreJson::decode(text);
    ASSERT_TRUE(whole.data) << whole.why;
    for (const size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{65536}}) {
      for (const int64_t size : {int64_t{-1}, int64_t{0}}) {  // a size that is right, and one that is not
        SCOPED_TRACE(std::to_string(piece) + "-byte pieces, size " + std::to_string(size));
        PieceReader reader(text, piece, size);
        const StoreJson::Decoded read = StoreJson::decode(reader);
        ASSERT_TRUE(read.data) << read.why;
        EXPECT_FALSE(read.readFailed);
        EXPECT_TRUE(deepEqual(Value(read.data), Value(whole.data)));
        EXPECT_EQ(encoded(read.data), encoded(whole.data));
      }
    }
  }
}

TEST(StoreJson, ATextThatIsNotAStoreIsRefusedAlikeReadWholeOrInPieces) {
  struct Case {
    std::string text;
    const char* why;
  };
  std::string wide = "{\"a\":[";
  while (wide.size() < (1u << 20)) wide += "[],";
  wide += "[]]}";
  const std::vector<Case> cases{
      {"", "is not a store"},
      {"[1, 2]", "is not a store"},
      {R"({"a": 1)", "is not a store"},
      {R"({"a": 1} x)", "is not a store"},
      {"{\"a\": \"\xff\"}", "is not a store"},
      {"{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}", "nests too deeply"},
      {wide, "takes too much memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const StoreJson::Decoded whole = StoreJson::decode(c.text);
    EXPECT_FALSE(whole.data);
    EXPECT_NE(whole.why.find(c.why), std::string::npos) << whole.why;
    PieceReader reader(c.text, 5);
    const StoreJson::Decoded read = StoreJson::decode(reader);
    EXPECT_FALSE(read.data);
    EXPECT_FALSE(read.readFailed);
    EXPECT_EQ(read.why, whole.why);
  }
}

TEST(StoreJson, AReaderThatFailsIsToldApartFromATextThatDoesNotParse) {
  const std::string text = manyProfiles(50);
  for (const size_t failAt : {size_t{0}, size_t{1}, text.size() / 2, text.size() - 1}) {
    SCOPED_TRACE(failAt);
    PieceReader reader(text, 4096, -1, failAt);
    const StoreJson::Decoded read = StoreJson::decode(reader);
    EXPECT_FALSE(read.data);
    EXPECT_TRUE(read.readFailed);
    EXPECT_EQ(read.why, "cannot be read (Input/output error)");
  }
}

TEST(StoreJson, KeysAndShortTextsReadAreKeptOnce) {
  const std::string longText(41, 'x');
  const StoreJson::Decoded d =
      StoreJson::decode(R"({"list":[{"Name":"Ana","Rank":"Safe","Note":")" + longText +
                        R"("},{"Name":"Bo","Rank":"Safe","Note":")" + longText + R"("}]})");
  ASSERT_TRUE(d.data);
  const ListPtr list = d.data->get("list").asList();
  ASSERT_EQ(list->items.size(), 2u);
  const Record& a = *list->items[0].asRecord();
  const Record& b = *list->items[1].asRecord();
  for (auto i = a.fields.begin(), j = b.fields.begin(); i != a.fields.end(); ++i, ++j)
    EXPECT_EQ(i->first.text(), j->first.text()) << i->first;
  EXPECT_EQ(a.get("Rank").asText(), b.get("Rank").asText());
  EXPECT_NE(a.get("Name").asText(), b.get("Name").asText());
  EXPECT_NE(a.get("Note").asText(), b.get("Note").asText()) << "long texts are not pooled";
  EXPECT_EQ(a.get("Note").asString(), longText);
}

// What a snapshot gives the writer is the data as it was when taken, whatever shares its
// keys: records read from a text (keys shared), made in memory (keys of their own), one key
// in many records, and two stores' data sharing keys, snapshotted in turns.
TEST(StoreJson, SnapshotsEncodeTheDataWhateverSharesItsKeys) {
  const std::string text = manyProfiles(30);
  const RecordPtr read = StoreJson::decode(text).data;
  ASSERT_TRUE(read);
  ASSERT_EQ(encoded(read), text);

  auto made = Record::make();
  auto list = List::make();
  for (int i = 0; i < 3; ++i) {
    auto r = Record::make();
    r->set("Name", "P" + std::to_string(i));
    r->set("n", i);
    list->items.push_back(Value(r));
  }
  made->set("list", Value(list));
  EXPECT_EQ(encoded(made), R"({"list":[{"Name":"P0","n":0},{"Name":"P1","n":1},{"Name":"P2","n":2}]})");

  // Another store's data holding some of the same records and keys, met in another order.
  auto other = Record::make();
  const ListPtr profiles = read->get("savedProfileArray").asList();
  other->set("e", profiles->items[2].asRecord()->get("earnings"));
  other->set("p", Value(profiles->items[3]));
  const std::string otherText = encoded(other);
  std::string readSnapshot = StoreJson::snapshot(*read);
  const std::string otherSnapshot = StoreJson::snapshot(*other);
  EXPECT_EQ(StoreJson::encodeSnapshot(readSnapshot).text, text);
  EXPECT_EQ(StoreJson::encodeSnapshot(otherSnapshot).text, otherText);
  readSnapshot = StoreJson::snapshot(*read);  // after the other's has marked the keys
  EXPECT_EQ(StoreJson::encodeSnapshot(readSnapshot).text, text);
  EXPECT_LT(readSnapshot.size(), text.size()) << "each shared key is in it once";

  // A key that is not UTF-8, in three records: repaired, and counted, at each.
  const Key bad(std::string("k\xff"));
  auto three = Record::make();
  for (const char* name : {"a", "b", "c"}) {
    auto r = Record::make();
    r->set(bad, 1);
    three->set(name, Value(r));
  }
  const StoreJson::Encoded e = StoreJson::encode(*three);
  EXPECT_EQ(e.text, "{\"a\":{\"k\xef\xbf\xbd\":1},\"b\":{\"k\xef\xbf\xbd\":1},\"c\":{\"k\xef\xbf\xbd\":1}}");
  EXPECT_EQ(e.repairedTexts, 3);
}

}  // namespace

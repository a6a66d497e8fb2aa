/*
 * Copies and compares value trees by recursion: copyValue() and the deepCopy() overloads call each
 * other for nested records and lists, while deepEqual() calls itself on each pair of children.
 */
#include "platform/store/Value.h"

namespace platform {

namespace {

Value copyValue(const Value& v) {
  // A record held in two places of the tree comes out as two separate copies.
  if (v.isRecord()) return Value(deepCopy(*v.recordIn()));
  if (v.isList()) return Value(deepCopy(v.asList()));
  return v;  // scalars are held by value, texts never change
}

}  // namespace

RecordPtr deepCopy(const Record& r) {
  auto out = Record::make();
  out->fields.reserve(r.fields.size());
  // The source is in key order, so each emplace appends without a search or a shift.
  for (const auto& [key, value] : r.fields) out->fields.emplace(key, copyValue(value));
  return out;
}

RecordPtr deepCopy(const RecordPtr& r) {
  return r ? deepCopy(*r) : nullptr;
}

ListPtr deepCopy(const ListPtr& l) {
  if (!l) return nullptr;
  auto out = List::make();
  out->items.reserve(l->items.size());
  for (const auto& value : l->items) out->items.push_back(copyValue(value));
  return out;
}

bool deepEqual(const Value& a, const Value& b) {
  if (a.isRecord() || b.isRecord()) {
    const Record *ra = a.recordIn(), *rb = b.recordIn();
    if (!ra || !rb) return false;
    // One shared object equals itself without a walk, even if it holds a NaN, which would compare
    // unequal below.
    if (ra == rb) return true;
    if (ra->fields.size() != rb->fields.size()) return false;
    // Both sides are sorted by key, so walking them in step pairs equal keys; the sizes checked
    // above keep j in range.
    for (auto i = ra->fields.begin(), j = rb->fields.begin(); i != ra->fields.end(); ++i, ++j)
      if (!(i->first == j->first) || !deepEqual(i->second, j->second)) return false;
    return true;
  }
  if (a.isList() || b.isList()) {
    const List *la = a.listIn(), *lb = b.listIn();
    if (!la || !lb) return false;
    if (la == lb) return true;
    if (la->items.size() != lb->items.size()) return false;
    for (size_t i = 0; i < la->items.size(); ++i)
      if (!deepEqual(la->items[i], lb->items[i])) return false;
    return true;
  }
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (a.isBool() || b.isBool()) return a.isBool() && b.isBool() && a.asBool() == b.asBool();
  // Value(1) and Value(1.0) are equal, as both hold a double.
  if (a.isNumber() || b.isNumber()) return a.isNumber() && b.isNumber() && a.asNumber() == b.asNumber();
  return a.isString() && b.isString() && a.asStringRef() == b.asStringRef();
}

}  // namespace platform

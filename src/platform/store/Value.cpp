#include "platform/store/Value.h"

namespace platform {

namespace {

Value copyValue(const Value& v) {
  if (v.isRecord()) return Value(deepCopy(v.asRecord()));
  if (v.isList()) return Value(deepCopy(v.asList()));
  return v;  // scalars are held by value
}

}  // namespace

RecordPtr deepCopy(const RecordPtr& r) {
  if (!r) return nullptr;
  auto out = Record::make();
  for (const auto& [key, value] : r->fields) out->fields.emplace(key, copyValue(value));
  return out;
}

ListPtr deepCopy(const ListPtr& l) {
  if (!l) return nullptr;
  auto out = List::make();
  out->items.reserve(l->items.size());
  for (const auto& value : l->items) out->items.push_back(copyValue(value));
  return out;
}

}  // namespace platform

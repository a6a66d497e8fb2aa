#pragma once
// The store's values: null, booleans, numbers, text, records and lists. Records and lists
// are held by shared pointers, so two places can hold the same record (the profile in play
// and its entry in the stored list are one object).
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Record;
class List;
using RecordPtr = std::shared_ptr<Record>;
using ListPtr = std::shared_ptr<List>;

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(double n) : v_(n) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(RecordPtr r) : v_(std::move(r)) {}
  Value(ListPtr l) : v_(std::move(l)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }
  bool isRecord() const { return std::holds_alternative<RecordPtr>(v_) && std::get<RecordPtr>(v_); }
  bool isList() const { return std::holds_alternative<ListPtr>(v_) && std::get<ListPtr>(v_); }

  // Typed reads with a fallback when the value has another type.
  bool asBool(bool fallback = false) const { return isBool() ? std::get<bool>(v_) : fallback; }
  double asNumber(double fallback = 0) const { return isNumber() ? std::get<double>(v_) : fallback; }
  std::string asString(const std::string& fallback = "") const {
    return isString() ? std::get<std::string>(v_) : fallback;
  }
  // The text itself, without a copy (empty when the value is not text).
  const std::string& asStringRef() const {
    static const std::string none;
    return isString() ? std::get<std::string>(v_) : none;
  }
  RecordPtr asRecord() const { return isRecord() ? std::get<RecordPtr>(v_) : nullptr; }
  ListPtr asList() const { return isList() ? std::get<ListPtr>(v_) : nullptr; }

 private:
  std::variant<std::monostate, bool, double, std::string, RecordPtr, ListPtr> v_;
};

class Record {
 public:
  static RecordPtr make() { return std::make_shared<Record>(); }
  bool has(const std::string& key) const { return fields.count(key) != 0; }
  Value get(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? Value() : it->second;
  }
  void set(const std::string& key, Value v) { fields[key] = std::move(v); }
  void erase(const std::string& key) { fields.erase(key); }
  std::map<std::string, Value> fields;
};

class List {
 public:
  static ListPtr make() { return std::make_shared<List>(); }
  std::vector<Value> items;
};

// Deep copies (no sharing with the original).
RecordPtr deepCopy(const RecordPtr& r);
ListPtr deepCopy(const ListPtr& l);

// Same type and contents, all the way down (numbers compare as doubles).
bool deepEqual(const Value& a, const Value& b);

}  // namespace platform

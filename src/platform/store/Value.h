#pragma once
// The store's values: null, booleans, numbers, text, records and lists. Records and lists
// are held by shared pointers, so two places can hold the same record (the profile in play
// and its entry in the stored list are one object).
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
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
  Value(const char* s) : v_(std::make_shared<const std::string>(s)) {}
  Value(std::string s) : v_(std::make_shared<const std::string>(std::move(s))) {}
  Value(RecordPtr r) : v_(std::move(r)) {}
  Value(ListPtr l) : v_(std::move(l)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isString() const { return std::holds_alternative<Text>(v_); }
  bool isRecord() const { return std::holds_alternative<RecordPtr>(v_) && std::get<RecordPtr>(v_); }
  bool isList() const { return std::holds_alternative<ListPtr>(v_) && std::get<ListPtr>(v_); }

  // Typed reads with a fallback when the value has another type.
  bool asBool(bool fallback = false) const { return isBool() ? std::get<bool>(v_) : fallback; }
  double asNumber(double fallback = 0) const { return isNumber() ? std::get<double>(v_) : fallback; }
  std::string asString(const std::string& fallback = "") const {
    return isString() ? *std::get<Text>(v_) : fallback;
  }
  // The text itself, without a copy (empty when the value is not text).
  const std::string& asStringRef() const {
    static const std::string none;
    return isString() ? *std::get<Text>(v_) : none;
  }
  RecordPtr asRecord() const { return isRecord() ? std::get<RecordPtr>(v_) : nullptr; }
  ListPtr asList() const { return isList() ? std::get<ListPtr>(v_) : nullptr; }

 private:
  // Texts never change once made, so copies of a value share one (a value stays small).
  using Text = std::shared_ptr<const std::string>;
  std::variant<std::monostate, bool, double, Text, RecordPtr, ListPtr> v_;
};

// A record's fields by key, in key order: one sorted vector, so that a record costs one
// allocation and its fields are read in one sweep (the file's fields come in key order and
// are appended). The interface is the map's that the code uses.
class Fields {
 public:
  using value_type = std::pair<std::string, Value>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  void reserve(size_t n) { items_.reserve(n); }

  iterator find(const std::string& key) {
    auto it = lowerBound(key);
    return it != items_.end() && it->first == key ? it : items_.end();
  }
  const_iterator find(const std::string& key) const { return const_cast<Fields*>(this)->find(key); }
  size_t count(const std::string& key) const { return find(key) != end() ? 1 : 0; }

  // Adds the field when the key is new; the field of that key either way.
  std::pair<iterator, bool> emplace(std::string key, Value v) {
    auto it = lowerBound(key);
    if (it != items_.end() && it->first == key) return {it, false};
    return {items_.emplace(it, std::move(key), std::move(v)), true};
  }
  Value& operator[](std::string key) {
    auto it = lowerBound(key);
    if (it != items_.end() && it->first == key) return it->second;
    return items_
        .emplace(it, std::piecewise_construct, std::forward_as_tuple(std::move(key)), std::forward_as_tuple())
        ->second;
  }
  // Sets the field of that key, adding it when new.
  void assign(const std::string& key, Value v) {
    auto it = lowerBound(key);
    if (it != items_.end() && it->first == key)
      it->second = std::move(v);
    else
      items_.emplace(it, key, std::move(v));
  }
  size_t erase(const std::string& key) {
    auto it = find(key);
    if (it == items_.end()) return 0;
    items_.erase(it);
    return 1;
  }
  iterator erase(iterator it) { return items_.erase(it); }
  // Takes `items` (emptying it) as the fields, in one allocation; of equal keys the last counts.
  void adopt(std::vector<value_type>& items) {
    const auto byKey = [](const value_type& a, const value_type& b) { return a.first < b.first; };
    const bool ordered =
        std::adjacent_find(items.begin(), items.end(), [](const value_type& a, const value_type& b) {
          return !(a.first < b.first);
        }) == items.end();
    if (!ordered) std::stable_sort(items.begin(), items.end(), byKey);
    items_.clear();
    items_.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
      if (ordered || i + 1 == items.size() || items[i].first != items[i + 1].first)
        items_.push_back(std::move(items[i]));
    items.clear();
  }

 private:
  iterator lowerBound(const std::string& key) {
    // Fields made in key order (reading a file, copying) go at the end at once.
    if (items_.empty() || items_.back().first < key) return items_.end();
    return std::lower_bound(items_.begin(), items_.end(), key,
                            [](const value_type& item, const std::string& k) { return item.first < k; });
  }
  std::vector<value_type> items_;
};

class Record {
 public:
  static RecordPtr make() { return std::make_shared<Record>(); }
  bool has(const std::string& key) const { return fields.count(key) != 0; }
  Value get(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? Value() : it->second;
  }
  void set(const std::string& key, Value v) { fields.assign(key, std::move(v)); }
  void erase(const std::string& key) { fields.erase(key); }
  Fields fields;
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

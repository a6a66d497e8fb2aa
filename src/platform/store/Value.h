#pragma once
// The store's values: null, booleans, numbers, text, records and lists. Records and lists
// are held by counted references, so two places can hold the same record (the profile in
// play and its entry in the stored list are one object).
//
// A store of profiles holds millions of fields, so a value is kept small: a value is 16
// bytes (its kind and a number or a pointer), a field 24 (its key is a reference to one
// shared copy of the key's text), and a record, list or text carries its own count of
// references (one allocation each, no separate control block).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace platform {

// The count of references of a record, list or text. Atomic, as a shared_ptr's is: a value
// may be released on another thread than the one that made it. A copy starts uncounted.
class Counted {
 public:
  Counted() = default;
  Counted(const Counted&) {}
  Counted& operator=(const Counted&) { return *this; }

  void retain() const { refs_.fetch_add(1, std::memory_order_relaxed); }
  // True when that was the last reference.
  bool release() const { return refs_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
  uint32_t references() const { return refs_.load(std::memory_order_relaxed); }

 private:
  mutable std::atomic<uint32_t> refs_{0};
};

// A counted reference to a record or a list: what a shared pointer offers the code that
// uses the store (copies share the object; the last one deletes it).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Takes a reference on `p` (a new object or one already referenced).
  explicit Ref(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Ref& operator=(const Ref& o) {
    Ref(o).swap(*this);
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    Ref(std::move(o)).swap(*this);
    return *this;
  }
  ~Ref() {
    if (p_ && p_->release()) delete p_;
  }

  T* get() const { return p_; }
  T& operator*() const { return *p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { Ref().swap(*this); }
  void swap(Ref& o) noexcept { std::swap(p_, o.p_); }
  long use_count() const { return p_ ? static_cast<long>(p_->references()) : 0; }
  // Gives the reference up without releasing it (Value keeps it).
  T* detach() { return std::exchange(p_, nullptr); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.p_ == nullptr; }
  friend bool operator<(const Ref& a, const Ref& b) { return std::less<T*>()(a.p_, b.p_); }
  friend std::ostream& operator<<(std::ostream& out, const Ref& r) {
    return out << static_cast<const void*>(r.p_);
  }

 private:
  T* p_ = nullptr;
};

class Record;
class List;
using RecordPtr = Ref<Record>;
using ListPtr = Ref<List>;

// Text that never changes once made, with its count: the bytes of a text value or a key.
class Text final : public Counted {
 public:
  explicit Text(std::string s) : s_(std::move(s)) {}
  const std::string& str() const { return s_; }

  // A number a snapshot notes on a key it has written (a hint it checks, so a snapshot
  // taken at the same time elsewhere cannot mislead it). It takes room the count leaves.
  uint32_t mark() const { return mark_.load(std::memory_order_relaxed); }
  void setMark(uint32_t m) const { mark_.store(m, std::memory_order_relaxed); }

 private:
  mutable std::atomic<uint32_t> mark_{0};
  std::string s_;
};
using TextPtr = Ref<const Text>;

// A field's key: a reference to one shared copy of its text, so that the same key in many
// records is kept once (see KeyPool). It reads as the std::string it holds.
class Key {
 public:
  Key(std::string s) : t_(new Text(std::move(s))) {}
  Key(const char* s) : Key(std::string(s)) {}
  explicit Key(TextPtr t) : t_(t ? std::move(t) : TextPtr(new Text({}))) {}

  const std::string& str() const { return t_->str(); }
  operator const std::string&() const { return str(); }
  const char* c_str() const { return str().c_str(); }
  size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }
  const Text* text() const { return t_.get(); }

  friend bool operator==(const Key& a, const Key& b) { return a.t_ == b.t_ || a.str() == b.str(); }
  friend bool operator==(const Key& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const Key& a, const char* b) { return a.str() == b; }
  friend bool operator<(const Key& a, const Key& b) { return a.t_ != b.t_ && a.str() < b.str(); }
  friend bool operator<(const Key& a, const std::string& b) { return a.str() < b; }
  friend bool operator<(const std::string& a, const Key& b) { return a < b.str(); }
  friend std::ostream& operator<<(std::ostream& out, const Key& k) { return out << k.str(); }

 private:
  TextPtr t_;
};

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : kind_(Kind::Bool) { u_.b = b; }
  Value(int n) : Value(static_cast<double>(n)) {}
  Value(double n) : kind_(Kind::Number) { u_.n = n; }
  Value(const char* s) : Value(std::string(s)) {}
  Value(std::string s) : Value(TextPtr(new Text(std::move(s)))) {}
  // A text already made (shared: texts never change); no text gives a null value.
  Value(TextPtr t) : kind_(t ? Kind::Text : Kind::Null) { u_.t = t.detach(); }
  Value(RecordPtr r) : kind_(Kind::Record) { u_.r = r.detach(); }
  Value(ListPtr l) : kind_(Kind::List) { u_.l = l.detach(); }

  Value(const Value& o) : u_(o.u_), kind_(o.kind_) { retain(); }
  Value(Value&& o) noexcept : u_(o.u_), kind_(std::exchange(o.kind_, Kind::Null)) {}
  Value& operator=(const Value& o) {
    Value(o).swap(*this);
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    Value(std::move(o)).swap(*this);
    return *this;
  }
  ~Value() { release(); }
  void swap(Value& o) noexcept {
    std::swap(u_, o.u_);
    std::swap(kind_, o.kind_);
  }

  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isString() const { return kind_ == Kind::Text; }
  bool isRecord() const { return kind_ == Kind::Record && u_.r; }
  bool isList() const { return kind_ == Kind::List && u_.l; }

  // Typed reads with a fallback when the value has another type.
  bool asBool(bool fallback = false) const { return isBool() ? u_.b : fallback; }
  double asNumber(double fallback = 0) const { return isNumber() ? u_.n : fallback; }
  std::string asString(const std::string& fallback = "") const { return isString() ? u_.t->str() : fallback; }
  // The text itself, without a copy (empty when the value is not text).
  const std::string& asStringRef() const {
    static const std::string none;
    return isString() ? u_.t->str() : none;
  }
  // The text's shared copy (null when the value is not text).
  TextPtr asText() const { return isString() ? TextPtr(u_.t) : TextPtr(); }
  RecordPtr asRecord() const { return isRecord() ? RecordPtr(u_.r) : nullptr; }
  ListPtr asList() const { return isList() ? ListPtr(u_.l) : nullptr; }
  // The record or list itself, without taking a reference (null for other values).
  const Record* recordIn() const { return isRecord() ? u_.r : nullptr; }
  const List* listIn() const { return isList() ? u_.l : nullptr; }

 private:
  // A record or list value may hold no object (a null RecordPtr): it is then neither null
  // nor a record, as it always was.
  enum class Kind : uint8_t { Null, Bool, Number, Text, Record, List };
  union Payload {
    bool b;
    double n;
    const Text* t;
    Record* r;
    List* l;
  };
  inline void retain() const;
  inline void release();

  Payload u_{.n = 0};
  Kind kind_ = Kind::Null;
};

// A record's fields by key, in key order: one sorted vector, so that a record costs one
// allocation and its fields are read in one sweep (the file's fields come in key order and
// are appended). The interface is the map's that the code uses.
class Fields {
 public:
  using value_type = std::pair<Key, Value>;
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
  std::pair<iterator, bool> emplace(Key key, Value v) {
    auto it = lowerBound(key);
    if (it != items_.end() && it->first == key) return {it, false};
    return {items_.emplace(it, std::move(key), std::move(v)), true};
  }
  std::pair<iterator, bool> emplace(const std::string& key, Value v) {
    auto it = lowerBound(key);
    if (it != items_.end() && it->first == key) return {it, false};
    return {items_.emplace(it, Key(key), std::move(v)), true};
  }
  std::pair<iterator, bool> emplace(const char* key, Value v) {
    return emplace(std::string(key), std::move(v));
  }
  Value& operator[](const std::string& key) {
    auto it = lowerBound(key);
    if (it != items_.end() && it->first == key) return it->second;
    return items_.emplace(it, Key(key), Value())->second;
  }
  // Sets the field of that key, adding it when new.
  void assign(const std::string& key, Value v) {
    auto it = lowerBound(key);
    if (it != items_.end() && it->first == key)
      it->second = std::move(v);
    else
      items_.emplace(it, Key(key), std::move(v));
  }
  void assign(const char* key, Value v) { assign(std::string(key), std::move(v)); }
  // The same with a key already made (its text is shared, not copied).
  void assign(const Key& key, Value v) {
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
      if (ordered || i + 1 == items.size() || !(items[i].first == items[i + 1].first))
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

class Record final : public Counted {
 public:
  static RecordPtr make() { return RecordPtr(new Record); }
  bool has(const std::string& key) const { return fields.count(key) != 0; }
  Value get(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? Value() : it->second;
  }
  void set(const std::string& key, Value v) { fields.assign(key, std::move(v)); }
  void set(const Key& key, Value v) { fields.assign(key, std::move(v)); }
  void set(const char* key, Value v) { fields.assign(std::string(key), std::move(v)); }
  void erase(const std::string& key) { fields.erase(key); }
  Fields fields;
};

class List final : public Counted {
 public:
  static ListPtr make() { return ListPtr(new List); }
  std::vector<Value> items;
};

void Value::retain() const {
  if (kind_ == Kind::Text) u_.t->retain();
  if (kind_ == Kind::Record && u_.r) u_.r->retain();
  if (kind_ == Kind::List && u_.l) u_.l->retain();
}

void Value::release() {
  if (kind_ == Kind::Text && u_.t->release()) delete u_.t;
  if (kind_ == Kind::Record && u_.r && u_.r->release()) delete u_.r;
  if (kind_ == Kind::List && u_.l && u_.l->release()) delete u_.l;
}

// Deep copies (no sharing with the original, but for texts and keys, which never change).
RecordPtr deepCopy(const RecordPtr& r);
RecordPtr deepCopy(const Record& r);
ListPtr deepCopy(const ListPtr& l);

// Same type and contents, all the way down (numbers compare as doubles).
bool deepEqual(const Value& a, const Value& b);

}  // namespace platform

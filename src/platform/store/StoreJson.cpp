#include "platform/store/StoreJson.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/store/TextPool.h"

namespace platform {

namespace {

// ---------------------------------------------------------------- writing

// A snapshot is a flat list of tagged values: 'n', 't', 'f'; 'd' and 8 bytes of a double;
// 's', a 4-byte length and the bytes; '{', a 4-byte count and as many (key, value); '[', a
// 4-byte count and as many values. A key is a 4-byte number: kNewKey, a 4-byte length and
// the bytes for a shared key not in the snapshot yet, which takes the next number; kOneKey,
// a length and the bytes for a key no other field shares; else the number of a shared key.
// The records read from a file share their keys, so a snapshot names each of them once.
constexpr uint32_t kNewKey = 0xffffffff;
constexpr uint32_t kOneKey = 0xfffffffe;

class SnapshotWriter {
 public:
  // Room for `sizeHint` bytes is reserved; it is written (and so takes memory) only as the
  // snapshot grows into it.
  explicit SnapshotWriter(size_t sizeHint) { out_.reserve(sizeHint); }

  std::string take() {
    out_.resize(at_);
    return std::move(out_);
  }

  void record(const Record& r) {
    tag('{');
    count(r.fields.size());
    for (const auto& [key, value] : r.fields) {
      this->key(key);
      this->value(value);
    }
  }

  void value(const Value& v) {
    if (v.isBool()) {
      tag(v.asBool() ? 't' : 'f');
    } else if (v.isNumber()) {
      const double x = v.asNumber();
      char* p = room(1 + sizeof x);
      *p = 'd';
      std::memcpy(p + 1, &x, sizeof x);
    } else if (v.isString()) {
      tag('s');
      bytes(v.asStringRef());
    } else if (v.isRecord()) {
      record(*v.recordIn());
    } else if (v.isList()) {
      const List& l = *v.listIn();
      tag('[');
      count(l.items.size());
      for (const Value& item : l.items) value(item);
    } else {
      tag('n');
    }
  }

 private:
  char* room(size_t n) {
    if (out_.size() - at_ < n) grow(n);
    char* p = out_.data() + at_;
    at_ += n;
    return p;
  }
  void grow(size_t n) {
    constexpr size_t kStep = 64 * 1024;
    const size_t want = at_ + std::max(n, kStep);
    if (want > out_.capacity()) out_.reserve(std::max(want, 2 * out_.capacity()));
    out_.resize(want);
  }
  void tag(char c) { *room(1) = c; }
  void count(size_t n) {
    const auto u = static_cast<uint32_t>(n);
    std::memcpy(room(sizeof u), &u, sizeof u);
  }
  void bytes(const std::string& s) {
    count(s.size());
    std::memcpy(room(s.size()), s.data(), s.size());
  }

  void key(const Key& k) {
    // The key's mark says where this snapshot (or another one) put it; it is only a hint,
    // checked against this snapshot's own list.
    const Text* t = k.text();
    if (t->references() < 2 || keys_.size() >= kOneKey) {
      count(kOneKey);
      bytes(t->str());
      return;
    }
    const uint32_t mark = t->mark();
    if (mark > 0 && mark <= keys_.size() && keys_[mark - 1] == t) {
      count(mark - 1);
      return;
    }
    count(kNewKey);
    bytes(t->str());
    keys_.push_back(t);
    t->setMark(static_cast<uint32_t>(keys_.size()));
  }

  std::string out_;
  size_t at_ = 0;
  std::vector<const Text*> keys_;  // by number
};

struct Encoder {
  explicit Encoder(std::string_view snapshot) : in(snapshot) {}
  std::string_view in;
  size_t at = 0;
  StoreJson::Encoded out;

  uint32_t count() {
    uint32_t u = 0;
    std::memcpy(&u, in.data() + at, sizeof u);
    at += sizeof u;
    return u;
  }
  std::string_view bytes(uint32_t n) {
    std::string_view s = in.substr(at, n);
    at += n;
    return s;
  }

  void text(std::string_view raw) {
    std::string repaired;
    bool ascii = true;  // the common case, checked without a call per byte
    for (const char c : raw) ascii &= static_cast<unsigned char>(c) < 0x80;
    if (!ascii && !isValidUtf8(raw)) {
      repaired = std::string(raw);
      repairUtf8(repaired);
      ++out.repairedTexts;
      raw = repaired;
    }
    std::string& o = out.text;
    o.push_back('"');
    size_t plain = 0;  // bytes since the last one that needed escaping, copied in one go
    for (size_t i = 0; i < raw.size(); ++i) {
      const char c = raw[i];
      const auto u = static_cast<unsigned char>(c);
      if (c != '"' && c != '\\' && u >= 0x20) continue;
      o.append(raw.data() + plain, i - plain);
      plain = i + 1;
      static const char* hex = "0123456789abcdef";
      switch (c) {
        case '"':
          o += "\\\"";
          break;
        case '\\':
          o += "\\\\";
          break;
        case '\n':
          o += "\\n";
          break;
        case '\t':
          o += "\\t";
          break;
        case '\r':
          o += "\\r";
          break;
        case '\b':
          o += "\\b";
          break;
        case '\f':
          o += "\\f";
          break;
        default:
          o += "\\u00";
          o.push_back(hex[u >> 4]);
          o.push_back(hex[u & 15]);
      }
    }
    o.append(raw.data() + plain, raw.size() - plain);
    o.push_back('"');
  }

  // A key with its colon: encoded the first time, then copied as encoded.
  struct KeyText {
    size_t from, size;  // in encodedKeys
    bool repaired;
  };
  std::string encodedKeys;
  std::vector<KeyText> keys;

  void key() {
    const uint32_t ref = count();
    if (ref == kOneKey) {
      text(bytes(count()));
      out.text.push_back(':');
      return;
    }
    if (ref != kNewKey) {
      const KeyText& k = keys[ref];
      out.text.append(encodedKeys, k.from, k.size);
      out.repairedTexts += k.repaired;
      return;
    }
    const size_t from = out.text.size();
    const int repairedBefore = out.repairedTexts;
    text(bytes(count()));
    out.text.push_back(':');
    keys.push_back({encodedKeys.size(), out.text.size() - from, out.repairedTexts > repairedBefore});
    encodedKeys.append(out.text, from, out.text.size() - from);
  }

  void number(double x) {
    if (!std::isfinite(x)) {
      ++out.nonFinite;
      out.text += "null";
      return;
    }
    char buf[32];
    if (x == std::floor(x) && std::fabs(x) <= 9007199254740992.0) {
      out.text.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(x)).ptr);
      return;
    }
#ifdef __EMSCRIPTEN__
    out.text += shortestRoundTrip(x);  // the same text: this C++ library has no floating-point to_chars
#else
    out.text.append(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
#endif
  }

  void value() {
    const char tag = in[at++];
    switch (tag) {
      case 't':
        out.text += "true";
        break;
      case 'f':
        out.text += "false";
        break;
      case 'd': {
        double x = 0;
        std::memcpy(&x, in.data() + at, sizeof x);
        at += sizeof x;
        number(x);
        break;
      }
      case 's':
        text(bytes(count()));
        break;
      case '{': {
        const uint32_t n = count();
        out.text.push_back('{');
        for (uint32_t i = 0; i < n; ++i) {
          if (i > 0) out.text.push_back(',');
          key();
          value();
        }
        out.text.push_back('}');
        break;
      }
      case '[': {
        const uint32_t n = count();
        out.text.push_back('[');
        for (uint32_t i = 0; i < n; ++i) {
          if (i > 0) out.text.push_back(',');
          value();
        }
        out.text.push_back(']');
        break;
      }
      default:
        out.text += "null";
    }
  }
};

// ---------------------------------------------------------------- reading

// The bytes a reading parses: a text in memory, or a copy on a medium read piece by piece
// into a small buffer, handed to the parser one at a time through PieceIterator.
class Pieces {
 public:
  explicit Pieces(std::string_view text)
      : start_(text.data()), at_(text.data()), end_(text.data() + text.size()), size_(text.size()) {}
  explicit Pieces(StoreMedium::Reader& reader)
      : reader_(&reader), buffer_(new char[kPiece]), size_(std::max<int64_t>(reader.size(), 0)) {}

  // The size the budget is reckoned on: the text's, or the copy's (or what came of it, if more).
  int64_t size() const { return std::max(size_, consumed_ + (at_ - start_)); }
  bool failed() const { return failed_; }
  const std::string& why() const { return why_; }

  bool atEnd() { return at_ == end_ && !refill(); }
  char current() const { return *at_; }
  void advance() { ++at_; }

 private:
  static constexpr size_t kPiece = 64 * 1024;

  bool refill() {
    if (!reader_ || failed_) return false;
    consumed_ += end_ - start_;
    const int64_t n = reader_->next(buffer_.get(), kPiece, why_);
    if (n < 0) failed_ = true;
    start_ = at_ = buffer_.get();
    end_ = at_ + std::max<int64_t>(n, 0);
    return n > 0;
  }

  StoreMedium::Reader* reader_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  const char* start_ = nullptr;
  const char* at_ = nullptr;
  const char* end_ = nullptr;
  int64_t size_ = 0;
  int64_t consumed_ = 0;  // bytes before the buffer's
  bool failed_ = false;
  std::string why_;
};

struct PieceIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  Pieces* pieces = nullptr;  // none: the end

  char operator*() const { return pieces->current(); }
  PieceIterator& operator++() {
    pieces->advance();
    return *this;
  }
  PieceIterator operator++(int) {
    PieceIterator was = *this;
    pieces->advance();
    return was;
  }
  friend bool operator==(const PieceIterator& a, const PieceIterator& b) {
    return (!a.pieces || a.pieces->atEnd()) == (!b.pieces || b.pieces->atEnd());
  }
};

// Builds values straight from the parser's events. What each value costs in memory is
// estimated as it is made, so that a text of tiny values nested or repeated cannot take
// much more than the budget.
constexpr const char* kTooMuchMemory = "takes too much memory to read";

class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Within `budget`, or when it is negative, the budget of the pieces' size.
  Builder(const Pieces& pieces, int64_t budget) : pieces_(pieces), fixedBudget_(budget) {}

  Value root;
  std::string why;
  int64_t used() const { return used_; }

  bool null() override { return put(Value(), 0); }
  bool boolean(bool b) override { return put(Value(b), 0); }
  bool number_integer(number_integer_t n) override { return put(Value(static_cast<double>(n)), 0); }
  bool number_unsigned(number_unsigned_t n) override { return put(Value(static_cast<double>(n)), 0); }
  bool number_float(number_float_t x, const string_t&) override { return put(Value(x), 0); }
  bool string(string_t& s) override {
    int64_t cost = 0;
    TextPtr t = texts_.get(std::move(s), cost);
    return put(Value(std::move(t)), cost);
  }
  bool binary(binary_t&) override { return fail("is not a store"); }
  bool start_object(std::size_t) override {
    auto r = Record::make();
    RecordPtr keep = r;
    if (!put(Value(std::move(r)), kRecordCost)) return false;
    return open(Frame{keep, nullptr, std::nullopt});
  }
  bool key(string_t& k) override {
    int64_t cost = 0;
    frames_.back().key.emplace(keys_.get(std::move(k), cost));
    used_ += cost;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    auto l = List::make();
    ListPtr keep = l;
    if (!put(Value(std::move(l)), kListCost)) return false;
    return open(Frame{nullptr, keep, std::nullopt});
  }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return fail("is not a store");
  }

 private:
  // Rough heap costs on a 64-bit build: a field is its key and value in the record's vector
  // (made to size), an item a value in a vector that may be up to twice the size it needs;
  // a record or list and its count are one allocation.
  static constexpr int64_t kFieldCost = static_cast<int64_t>(sizeof(Fields::value_type)) + 8;
  static constexpr int64_t kItemCost = 2 * static_cast<int64_t>(sizeof(Value));
  static constexpr int64_t kRecordCost = static_cast<int64_t>(sizeof(Record)) + 16 + 16;
  static constexpr int64_t kListCost = static_cast<int64_t>(sizeof(List)) + 16 + 16;

  struct Frame {
    RecordPtr record;
    ListPtr list;
    std::optional<Key> key;
  };

  int64_t budget() const {
    return fixedBudget_ >= 0 ? fixedBudget_
                             : StoreJson::kBudgetPerByte * pieces_.size() + StoreJson::kBudgetSlack;
  }

  bool fail(const char* reason) {
    if (why.empty()) why = reason;
    return false;
  }

  bool put(Value v, int64_t extra) {
    int64_t cost = extra;
    if (frames_.empty()) {
      root = std::move(v);
    } else if (Frame& f = frames_.back(); f.record) {
      cost += kFieldCost;
      scratch_[frames_.size() - 1].emplace_back(std::move(*f.key), std::move(v));
      f.key.reset();
    } else {
      cost += kItemCost;
      f.list->items.push_back(std::move(v));
    }
    used_ += cost;
    if (used_ > budget()) return fail(kTooMuchMemory);
    return true;
  }

  bool open(Frame f) {
    if (static_cast<int>(frames_.size()) >= StoreJson::kMaxDepth) return fail("nests too deeply");
    if (scratch_.size() <= frames_.size()) scratch_.resize(frames_.size() + 1);
    scratch_[frames_.size()].clear();
    frames_.push_back(std::move(f));
    return true;
  }

  bool close() {
    // A record's fields are gathered first, then moved into it in one allocation.
    if (frames_.back().record) frames_.back().record->fields.adopt(scratch_[frames_.size() - 1]);
    frames_.pop_back();
    return true;
  }

  const Pieces& pieces_;
  int64_t fixedBudget_;
  int64_t used_ = 0;
  TextPool keys_;
  TextPool texts_;
  std::vector<Frame> frames_;
  std::vector<std::vector<Fields::value_type>> scratch_;  // the fields gathered at each depth
};

size_t skipSpace(std::string_view t, size_t i) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
  return i;
}

// The end of the JSON value that starts at t[i] (one past it), or npos when it runs off
// the end of the text or closes a bracket it did not open. Strings are skipped whole, so
// brackets inside them do not count.
size_t valueEnd(std::string_view t, size_t i) {
  constexpr size_t npos = std::string_view::npos;
  if (i >= t.size()) return npos;
  std::string open;  // the brackets not closed yet
  size_t depth = 0;
  bool inString = false;
  for (size_t j = i; j < t.size(); ++j) {
    const char c = t[j];
    if (inString) {
      if (c == '\\') {
        ++j;
      } else if (c == '"') {
        inString = false;
        if (depth == 0) return j + 1;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      open.push_back(c);
      ++depth;
    } else if (c == '}' || c == ']') {
      if (depth == 0) return j;  // a scalar ended by its container
      if (open.back() != (c == '}' ? '{' : '[')) return npos;
      open.pop_back();
      if (--depth == 0) return j + 1;
    } else if (depth == 0 && (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t')) {
      return j;
    }
  }
  return depth == 0 && !inString ? t.size() : npos;
}

// Where the record after the one at t[from..] begins: the next "}, {" of a list of
// records, or npos.
size_t nextRecord(std::string_view t, size_t from) {
  for (size_t j = t.find('{', from); j != std::string_view::npos; j = t.find('{', j + 1)) {
    size_t k = j;
    while (k > from && (t[k - 1] == ' ' || t[k - 1] == '\n' || t[k - 1] == '\r' || t[k - 1] == '\t')) --k;
    if (k <= from || t[k - 1] != ',') continue;
    --k;
    while (k > from && (t[k - 1] == ' ' || t[k - 1] == '\n' || t[k - 1] == '\r' || t[k - 1] == '\t')) --k;
    if (k > from && t[k - 1] == '}') return j;
  }
  return std::string_view::npos;
}

// Reads a whole store within `budget` (negative: the budget of its size); `used` is what its
// values take by the builder's reckoning.
StoreJson::Decoded decodeWithin(Pieces& pieces, int64_t budget, int64_t& used) {
  Builder b(pieces, budget);
  const bool ok = nlohmann::json::sax_parse(PieceIterator{&pieces}, PieceIterator{}, &b);
  used = b.used();
  if (pieces.failed()) return {nullptr, pieces.why(), true};
  if (!ok) return {nullptr, b.why.empty() ? "is not a store" : b.why};
  if (!b.root.isRecord()) return {nullptr, "is not a store"};
  return {b.root.asRecord(), {}};
}

// Salvage reads one value at a time, all of them within one budget.
struct Salvager {
  int64_t left;
  bool full = false;  // the budget is spent: nothing more is read

  // One value, read whole as the only member of a record.
  bool readOne(std::string_view keyText, std::string_view valueText, std::string& key, Value& out) {
    if (full) return false;
    std::string doc;
    doc.reserve(keyText.size() + valueText.size() + 3);
    doc.push_back('{');
    doc.append(keyText);
    doc.push_back(':');
    doc.append(valueText);
    doc.push_back('}');
    int64_t used = 0;
    Pieces pieces(doc);
    StoreJson::Decoded d = decodeWithin(pieces, left, used);
    if (d.why == kTooMuchMemory) full = true;
    if (!d.data || d.data->fields.size() != 1) return false;
    left -= used;
    key = d.data->fields.begin()->first;
    out = d.data->fields.begin()->second;
    return true;
  }
};

}  // namespace

StoreJson::Encoded StoreJson::encode(const Record& root) {
  return encodeSnapshot(snapshot(root));
}

std::string StoreJson::snapshot(const Record& root, size_t sizeHint) {
  SnapshotWriter w(sizeHint);
  w.record(root);
  return w.take();
}

StoreJson::Encoded StoreJson::encodeSnapshot(std::string_view snapshot) {
  Encoder e(snapshot);
  // Room for the text at once: it takes about 1.4 times the snapshot of a store read from a
  // file, less for one of keys not shared; pages reserved and not written cost nothing.
  e.out.text.reserve(2 * snapshot.size() + 16);
  if (!snapshot.empty()) e.value();
  return std::move(e.out);
}

StoreJson::Decoded StoreJson::decode(std::string_view text) {
  int64_t used = 0;
  Pieces pieces(text);
  return decodeWithin(pieces, -1, used);
}

StoreJson::Decoded StoreJson::decode(StoreMedium::Reader& reader) {
  int64_t used = 0;
  Pieces pieces(reader);
  return decodeWithin(pieces, -1, used);
}

StoreJson::Salvaged StoreJson::salvage(std::string_view t) {
  constexpr size_t npos = std::string_view::npos;
  Salvaged out;
  Salvager s{kBudgetPerByte * static_cast<int64_t>(t.size()) + kBudgetSlack};
  auto data = Record::make();
  size_t i = skipSpace(t, 0);
  if (i >= t.size() || t[i] != '{') return out;
  i = skipSpace(t, i + 1);
  while (i < t.size() && t[i] == '"') {
    const size_t keyEnd = valueEnd(t, i);
    if (keyEnd == npos) break;
    const std::string_view keyText = t.substr(i, keyEnd - i);
    size_t v = skipSpace(t, keyEnd);
    if (v >= t.size() || t[v] != ':') break;
    v = skipSpace(t, v + 1);
    const size_t end = valueEnd(t, v);
    std::string key;
    Value value;
    if (end != npos && s.readOne(keyText, t.substr(v, end - v), key, value)) {
      data->fields[key] = std::move(value);
      ++out.kept;
    } else if (v < t.size() && t[v] == '[' && !s.full) {
      // A list that does not read whole: keep each item that does.
      auto list = List::make();
      size_t j = skipSpace(t, v + 1);
      bool closed = false;
      while (j < t.size()) {
        if (t[j] == ']') {
          closed = true;
          ++j;
          break;
        }
        const size_t itemEnd = valueEnd(t, j);
        std::string one;
        Value item;
        const bool whole = itemEnd != npos && s.readOne("\"\"", t.substr(j, itemEnd - j), one, item);
        const size_t after = whole ? skipSpace(t, itemEnd) : npos;
        if (whole && after < t.size() && (t[after] == ',' || t[after] == ']')) {
          list->items.push_back(std::move(item));
          ++out.kept;
          j = t[after] == ',' ? skipSpace(t, after + 1) : after;
          continue;
        }
        // A damaged item: go on from the next record of the list, if it is one of records.
        ++out.lost;
        if (s.full) break;
        j = nextRecord(t, j + 1);
        if (j == npos) break;
      }
      std::string k;
      Value none;
      const bool full = s.full;
      s.full = false;  // the key itself always fits
      if (s.readOne(keyText, "null", k, none)) data->fields[k] = Value(list);
      s.full = full;
      if (!closed || full) break;
      i = j;
      i = skipSpace(t, i);
      if (i < t.size() && t[i] == ',') {
        i = skipSpace(t, i + 1);
        continue;
      }
      break;
    } else {
      ++out.lost;
      if (end == npos) break;
    }
    i = skipSpace(t, end);
    if (i < t.size() && t[i] == ',') {
      i = skipSpace(t, i + 1);
      continue;
    }
    break;
  }
  if (out.kept > 0) out.data = data;
  return out;
}

}  // namespace platform

#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and values past U+10FFFF included).
size_t sequenceLength(const std::string& s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n;
  uint32_t cp;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
  else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if (!isContinuation(b(i + k))) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

size_t countChars(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

}  // namespace

TextField::TextField() = default;

bool TextField::focused() const { return stage() && stage()->focus() == this; }

void TextField::setFocus() {
  if (Stage* s = stage()) s->setFocus(this);
}

size_t TextField::caret() const {
  size_t c = std::min(caret_, text.size());
  while (c > 0 && c < text.size() && isContinuation(static_cast<unsigned char>(text[c]))) --c;
  return c;
}

void TextField::insertText(const std::string& utf8) {
  // Keep whole, valid characters only; control characters (and line breaks in a
  // single-line field) are not text a player types.
  std::string add;
  size_t room = maxChars == 0 ? SIZE_MAX : (maxChars > countChars(text) ? maxChars - countChars(text) : 0);
  for (size_t i = 0; i < utf8.size() && room > 0;) {
    const size_t n = sequenceLength(utf8, i);
    if (n == 0) {
      ++i;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const bool control = n == 1 && (c < 0x20 || c == 0x7F);
    if (!control || (c == '\n' && multiline)) {
      add.append(utf8, i, n);
      --room;
    }
    i += n;
  }
  if (add.empty()) return;
  const size_t at = caret();
  text.insert(at, add);
  caret_ = at + add.size();
  changed.emit();
}

void TextField::backspace() {
  size_t at = caret();
  if (at == 0) return;
  size_t from = at - 1;
  while (from > 0 && isContinuation(static_cast<unsigned char>(text[from]))) --from;
  text.erase(from, at - from);
  caret_ = from;
  changed.emit();
}

void TextField::pressEnter() {
  auto keep = weak_from_this().lock();
  if (multiline) insertText("\n");
  enter.emit();
}

}  // namespace platform

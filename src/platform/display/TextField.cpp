/*
 * Edits UTF-8 text by byte offset while keeping the caret between characters. Focus belongs to the
 * stage, which sends typed text, Backspace and Enter to the focused field. Both edits start from
 * caret(), store the new offset, then emit `changed`.
 */
#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

bool isContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

size_t countChars(const std::string& s) {
  return utf8CharCount(s);
}

}  // namespace

TextField::TextField() = default;

bool TextField::focused() const {
  return stage() && stage()->focus() == this;
}

void TextField::setFocus() {
  if (Stage* s = stage()) s->setFocus(this);
}

size_t TextField::caret() const {
  // `text` is public and may have been shortened or replaced since caret_ was stored, so the
  // offset is clamped and moved back to a character start on each read.
  size_t c = std::min(caret_, text.size());
  while (c > 0 && c < text.size() && isContinuation(static_cast<unsigned char>(text[c]))) --c;
  return c;
}

void TextField::insertText(const std::string& utf8) {
  // Keep whole, valid characters only; control characters (and line breaks in a
  // single-line field) are not text a player types.
  std::string add;
  // The comparison keeps the unsigned subtraction from wrapping: with maxChars 5 and 7 characters
  // present, room is 0.
  size_t room = maxChars == 0 ? SIZE_MAX : (maxChars > countChars(text) ? maxChars - countChars(text) : 0);
  for (size_t i = 0; i < utf8.size() && room > 0;) {
    const size_t n = utf8SequenceLength(utf8, i);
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
  // For a two-byte character ending at 2, from goes 1, then 0, and both bytes are erased.
  size_t from = at - 1;
  while (from > 0 && isContinuation(static_cast<unsigned char>(text[from]))) --from;
  text.erase(from, at - from);
  caret_ = from;
  changed.emit();
}

void TextField::pressEnter() {
  // A `changed` handler may release the field; this reference keeps it alive until `enter` is
  // emitted.
  auto keep = weak_from_this().lock();
  if (multiline) insertText("\n");
  enter.emit();
}

}  // namespace platform

#pragma once
// A box of text in a font format. The box has a fixed size; the renderer lays the text
// out inside it (wrapping when wordWrap is set, aligning per the format). In input mode
// the field takes focus when pressed, shows a caret, edits with typed text and Backspace,
// and emits `enter` on Enter.
#include <cstdint>
#include <string>

#include "platform/display/DisplayObject.h"

namespace platform {

struct TextFormat {
  enum class Align { Left, Center, Right };
  std::string font = "Verdana";  // "Verdana" or "Comic Sans MS"
  double size = 12;              // design-space pixels
  uint32_t color = 0x000000;     // 0xRRGGBB
  Align align = Align::Left;
  bool bold = false;
};

class TextField : public DisplayObject {
 public:
  TextField();
  Kind kind() const override { return Kind::Text; }

  std::string text;  // UTF-8; '\n' breaks lines when multiline
  TextFormat format;
  double width = 100;
  double height = 20;
  bool multiline = false;
  bool wordWrap = false;
  bool background = false;
  uint32_t backgroundColor = 0xFFFFFF;
  bool border = false;
  uint32_t borderColor = 0x000000;

  // ---- input mode
  bool input = false;
  size_t maxChars = 0;  // 0: no limit
  bool focused() const;
  void setFocus();  // on its stage
  // Byte offset of the caret in `text`, always at a character boundary; it moves to the
  // end of the text when the field takes focus.
  size_t caret() const;
  // Inserts at the caret, honouring maxChars (counted in characters). Malformed UTF-8 and
  // control characters are dropped; a line break is kept only in a multiline field.
  void insertText(const std::string& utf8);
  void backspace();   // removes the whole character before the caret
  void pressEnter();  // a multiline field breaks the line; then `enter` is emitted
  Signal<> changed;
  Signal<> enter;

  Rect contentBounds() const override { return Rect{0, 0, width, height}; }

 private:
  friend class Stage;
  size_t caret_ = 0;  // byte offset in text
};

}  // namespace platform

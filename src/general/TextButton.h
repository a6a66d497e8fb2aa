#pragma once
// A labelled button: a picture from the catalog (or a plain rounded panel when no art is
// named) under a text label. The label lets presses through, so clicks reach the button.
#include <memory>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/Catalog.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

// A text box that lets presses through (labels, headings, summaries).
std::shared_ptr<platform::TextField> makeText(const std::string& text, double size, uint32_t color,
                                              double width, double height, bool multiline = false);

class TextButton : public platform::Sprite {
 public:
  struct Style {
    double width = 220;
    double height = 48;
    double textSize = 20;
    uint32_t textColor = 0xFFFFFF;
    uint32_t fill = 0x2E5A88;     // plain panel colour
    uint32_t outline = 0xCFE3F7;  // plain panel edge
    std::string art;              // catalog picture; empty: the plain panel
  };

  // The button's box runs from (0, 0) to (width, height); a picture is drawn with its
  // origin at the box's centre.
  TextButton(const platform::Catalog& catalog, const std::string& label, Style style);
  TextButton(const platform::Catalog& catalog, const std::string& label)
      : TextButton(catalog, label, Style{}) {}

  std::shared_ptr<platform::TextField> label;
  std::shared_ptr<platform::Clip> art;     // null for the plain panel
  std::shared_ptr<platform::Shape> panel;  // null when art is used
  const Style& style() const { return style_; }

  // The centre of the button in its parent's space (for taps in tests and tools).
  platform::Point centre() const;

 private:
  Style style_;
};

// A two-frame button shows frame 2 while the pointer is over it and frame 1 when it leaves.
void highlightOnHover(TextButton& button, const platform::Scope& scope);

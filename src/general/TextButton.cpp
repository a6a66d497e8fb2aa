/*
 * Builds a button from a backing, either a catalog picture or a drawn panel, with a centred label
 * added after it so that the text lies on top.
 */
#include "general/TextButton.h"

std::shared_ptr<platform::TextField> makeText(const std::string& text, double size, uint32_t color,
                                              double width, double height, bool multiline) {
  auto t = std::make_shared<platform::TextField>();
  t->text = text;
  t->format.size = size;
  t->format.color = color;
  t->width = width;
  t->height = height;
  t->multiline = multiline;
  t->wordWrap = multiline;
  t->mouseEnabled = false;
  return t;
}

// The style argument has been moved from by the time the body runs, so the body reads style_.
TextButton::TextButton(const platform::Catalog& catalog, const std::string& text, Style style)
    : style_(std::move(style)) {
  if (!style_.art.empty()) {
    art = std::make_shared<platform::Clip>(catalog, style_.art);
    art->x = style_.width / 2;
    art->y = style_.height / 2;
    addChild(art);
  } else {
    panel = std::make_shared<platform::Shape>();
    platform::Rect box{0, 0, style_.width, style_.height};
    panel->fillRect(box, style_.fill);
    panel->strokeRect(box, 2, style_.outline);
    addChild(panel);
  }
  label = makeText(text, style_.textSize, style_.textColor, style_.width, style_.textSize * 1.4);
  label->format.bold = true;
  label->format.align = platform::TextFormat::Align::Center;
  // With the default style the label is 20 * 1.4 = 28 high and sits at (48 - 28) / 2 = 10.
  label->y = (style_.height - label->height) / 2;
  addChild(label);
  // Presses anywhere on the button reach the button itself.
  mouseChildren = false;
  name = text;
}

platform::Point TextButton::centre() const {
  // The box scales with the button: x 100, width 220 and scaleX 0.5 give 155.
  return platform::Point{x + style_.width / 2 * scaleX, y + style_.height / 2 * scaleY};
}

void highlightOnHover(TextButton& button, const platform::Scope& scope) {
  // The handlers live in the button's own signals, so a plain pointer is enough.
  TextButton* b = &button;
  button.over.connect(scope, [b](platform::PointerEvent&) {
    if (b->art) b->art->gotoAndStop(2);
  });
  button.out.connect(scope, [b](platform::PointerEvent&) {
    if (b->art) b->art->gotoAndStop(1);
  });
}

/*
 * Lays out a small text box at once but fills and places it only when it reaches a stage, from the
 * text and position stored by the constructor.
 */
#include "popups/MouseOverPopup.h"

MouseOverPopup::MouseOverPopup(const platform::Catalog& catalog, platform::DisplayObject* parent,
                               std::string alertText, double x, double y)
    : p(parent), alertText(std::move(alertText)), textX(x), textY(y) {
  name = "mouseOverPopup";
  box = std::make_shared<platform::Clip>(catalog, "MouseOverPopup");
  addChild(box);
  textField = std::make_shared<platform::TextField>();
  textField->name = "textField";
  textField->format.size = 14;
  textField->format.color = 0x10202F;
  textField->multiline = true;
  textField->wordWrap = true;
  textField->x = 18;
  textField->y = 8;
  // 270 wide from x = 18, which leaves 12 of the 300 free on the right.
  textField->width = kWidth - 30;
  textField->height = kHeight - 16;
  addChild(textField);
  // A tip never takes the pointer from the controls beneath it.
  mouseEnabled = false;
  // Needed besides mouseEnabled, because the box and the text field could take the pointer
  // themselves.
  mouseChildren = false;
}

void MouseOverPopup::onStageChanged(platform::Stage* stage) {
  if (!stage) return;
  textField->text = alertText;
  x = textX;
  y = textY;
}

#pragma once
// A transparent hit area: takes presses, over and out over its rectangle and draws nothing.
// Laid over a label that the art draws, it makes that label a button.
#include "platform/display/DisplayObject.h"

namespace platform {

class InvisibleButton : public DisplayObject {
 public:
  InvisibleButton(double width, double height) : width(width), height(height) {}
  double width;
  double height;
  Rect contentBounds() const override { return Rect{0, 0, width, height}; }
};

}  // namespace platform

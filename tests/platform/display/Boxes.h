#pragma once
// Test pictures: a shape holding one filled box, so hit tests have something to find.
#include <memory>
#include <string>

#include "platform/display/Shape.h"

namespace platform::testing {

inline std::shared_ptr<Shape> box(const std::string& name, double x, double y, double w, double h) {
  auto s = std::make_shared<Shape>();
  s->name = name;
  s->x = x;
  s->y = y;
  s->fillRect(Rect{0, 0, w, h}, 0x00FF00);
  return s;
}

}  // namespace platform::testing

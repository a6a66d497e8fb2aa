#pragma once

namespace platform {

struct Point {
  double x = 0;
  double y = 0;
};

// A rectangle; a point on its right or bottom edge lies outside (x <= px < x + w).
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
};

}  // namespace platform

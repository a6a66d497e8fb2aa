#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// Degrees are clockwise on the y-down screen, as in the display tree.
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace platform::sdl {

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotate(double degrees) {
    double r = degrees * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // The object's own transform: translate, then rotate, then scale (applied right to left).
  static Affine local(const DisplayObject& o) {
    double r = o.rotation * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * o.scaleX, sn * o.scaleX, -sn * o.scaleY, cs * o.scaleY, o.x, o.y};
  }

  // this * m: m applies first.
  Affine operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  // Length of the transformed unit vectors: how many screen pixels one local pixel spans.
  double scaleXLength() const { return std::hypot(a, b); }
  double scaleYLength() const { return std::hypot(c, d); }
  bool axisAligned() const { return b == 0 && c == 0; }
};

}  // namespace platform::sdl

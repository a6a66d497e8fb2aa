/*
 * Records each drawing call as a command at the end of a list and paints nothing itself. The
 * bounding box is worked out afresh from that list on every request, so it follows each added
 * command and a clear without any stored state.
 */
#include "platform/display/Shape.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Shape::fillRect(Rect r, uint32_t color, double alpha) {
  Command c;
  c.type = Command::Type::Rect;
  // Two corners are stored instead of a size, so the box needs no special case for rectangles.
  c.points = {Point{r.x, r.y}, Point{r.x + r.w, r.y + r.h}};
  c.color = color;
  c.alpha = alpha;
  commands_.push_back(std::move(c));
}

void Shape::fillCircle(Point centre, double radius, uint32_t color, double alpha) {
  Command c;
  c.type = Command::Type::Circle;
  c.points = {centre};
  c.radius = radius;
  c.color = color;
  c.alpha = alpha;
  commands_.push_back(std::move(c));
}

void Shape::fillPolygon(std::vector<Point> points, uint32_t color, double alpha) {
  Command c;
  c.type = Command::Type::Polygon;
  c.points = std::move(points);
  c.color = color;
  c.alpha = alpha;
  commands_.push_back(std::move(c));
}

void Shape::line(Point a, Point b, double width, uint32_t color, double alpha) {
  Command c;
  c.type = Command::Type::Line;
  c.points = {a, b};
  c.width = width;
  c.color = color;
  c.alpha = alpha;
  commands_.push_back(std::move(c));
}

void Shape::strokeRect(Rect r, double width, uint32_t color, double alpha) {
  // The lines are centred on the edges, so half the width falls outside: a 100 by 50 rectangle
  // stroked 2 wide has a 102 by 52 box.
  const Point tl{r.x, r.y}, tr{r.x + r.w, r.y}, br{r.x + r.w, r.y + r.h}, bl{r.x, r.y + r.h};
  line(tl, tr, width, color, alpha);
  line(tr, br, width, color, alpha);
  line(br, bl, width, color, alpha);
  line(bl, tl, width, color, alpha);
}

Rect Shape::contentBounds() const {
  // Starts inside out, so the first point sets all four sides.
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  auto take = [&](double x, double y, double pad) {
    x0 = std::min(x0, x - pad), y0 = std::min(y0, y - pad);
    x1 = std::max(x1, x + pad), y1 = std::max(y1, y + pad);
  };
  for (const auto& c : commands_) {
    const double pad = c.type == Command::Type::Circle ? c.radius
                       : c.type == Command::Type::Line ? c.width / 2
                                                       : 0;
    for (const auto& p : c.points) take(p.x, p.y, pad);
  }
  // Still inside out means no point was taken; without this check the sizes would be minus
  // infinity.
  if (x0 > x1 || y0 > y1) return {};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform

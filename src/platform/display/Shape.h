#pragma once
// Simple vector drawing: filled rectangles, circles, polygons and lines. Used for overlays,
// markers and development views; the game's art comes from the catalog.
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class Shape : public DisplayObject {
 public:
  struct Command {
    enum class Type { Rect, Circle, Polygon, Line } type = Type::Rect;
    std::vector<Point> points;  // Rect: top left and bottom right; Circle: centre; Line: ends
    double radius = 0;
    double width = 1;  // line width
    uint32_t color = 0;
    double alpha = 1;
  };

  Kind kind() const override { return Kind::Shape; }
  void clear() { commands_.clear(); }
  void fillRect(Rect r, uint32_t color, double alpha = 1);
  void fillCircle(Point centre, double radius, uint32_t color, double alpha = 1);
  void fillPolygon(std::vector<Point> points, uint32_t color, double alpha = 1);
  void line(Point a, Point b, double width, uint32_t color, double alpha = 1);
  void strokeRect(Rect r, double width, uint32_t color, double alpha = 1);
  const std::vector<Command>& commands() const { return commands_; }

  Rect contentBounds() const override;  // box of all commands

 private:
  std::vector<Command> commands_;
};

}  // namespace platform

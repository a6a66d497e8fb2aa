/*
 * Keeps a dragged object under the pointer by adding one offset, fixed at the start, to each
 * pointer position in the parent's space.
 */
#include "platform/display/DragBounds.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

namespace {
Point inParent(const DisplayObject& o, Point stagePoint) {
  return o.parent() ? o.parent()->globalToLocal(stagePoint) : stagePoint;
}
}  // namespace

void DragBounds::start(DisplayObject& object, Point stagePoint, Rect bounds) {
  // Comes before the stage check, so a start on an object off the stage still ends the drag in
  // progress.
  stop();
  Stage* stage = object.stage();
  if (!stage) return;
  object_ = &object;
  bounds_ = bounds;
  const Point p = inParent(object, stagePoint);
  offset_ = Point{object.x - p.x, object.y - p.y};
  stage->pointerMoving.connect(scope_, [this](Point at) { follow(at); });
  object.removed.connect(scope_, [this] { stop(); });
}

void DragBounds::stop() {
  scope_ = Scope();  // ends the stage connection of the last drag
  object_ = nullptr;
}

Point DragBounds::placeFor(Point stagePoint) const {
  if (!object_) return {};
  const Point p = inParent(*object_, stagePoint);
  // A negative size counts as zero because std::clamp needs ordered limits. With offset -5 and
  // bounds 0 to 100, a pointer at 120 gives 115, held to 100.
  return Point{std::clamp(p.x + offset_.x, bounds_.x, bounds_.x + std::max(0.0, bounds_.w)),
               std::clamp(p.y + offset_.y, bounds_.y, bounds_.y + std::max(0.0, bounds_.h))};
}

void DragBounds::follow(Point stagePoint) {
  if (!object_) return;
  const Point to = placeFor(stagePoint);
  object_->x = to.x;
  object_->y = to.y;
  moved.emit();
}

}  // namespace platform

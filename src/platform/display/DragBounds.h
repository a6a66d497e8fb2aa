#pragma once
// Drags an object within a rectangle: from a press, the object follows the pointer keeping
// the offset at which the press caught it, clamped to the rectangle (in its parent's
// space; a zero width or height holds that axis still). The drag follows every pointer
// move of the stage before the move is delivered, so a handler of the move already sees
// the object where the pointer took it. It lasts until stop() (or the object leaves the
// stage).
#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class DragBounds {
 public:
  DragBounds() = default;
  DragBounds(const DragBounds&) = delete;
  DragBounds& operator=(const DragBounds&) = delete;

  // Starts a drag of `object` (which must be on a stage) from the pointer at `stagePoint`.
  void start(DisplayObject& object, Point stagePoint, Rect bounds);
  void stop();
  bool dragging() const { return object_ != nullptr; }
  // Where a pointer at a stage point puts the object (in its parent's space), clamped.
  Point placeFor(Point stagePoint) const;

  Signal<> moved;  // after the object followed a move

 private:
  void follow(Point stagePoint);
  Scope scope_;
  DisplayObject* object_ = nullptr;
  Rect bounds_;
  Point offset_;  // object position minus pointer, in the parent's space
};

}  // namespace platform

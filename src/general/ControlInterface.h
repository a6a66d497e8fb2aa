#pragma once
// Pointer input on the play field. A press picks the aircraft whose drawn picture is
// nearest (within 50 px; ties go to the lowest slot) and closes an open panel. A release
// without a drag opens that aircraft's panel. Moving more than 20 px away from an aircraft
// above altitude 50 starts a drag: the aircraft shows its heading needle, and the release
// gives it that heading or, over a runway's drop rectangle, a new landing runway.
//
// A gesture belongs to one flight: when its aircraft crashes or returns to the pool
// before the release, the gesture ends and its later moves and release act on nothing.
#include <memory>

#include "platform/core/Scope.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

class Level;
class Aircraft;

class ControlInterface {
 public:
  explicit ControlInterface(Level& level);
  Level* level;
  std::shared_ptr<Aircraft> activePlane;
  bool aircraftMouseUpListener = false;   // tap armed: the release opens the panel
  bool aircraftMouseOutListener = false;  // drag armed: leaving 20 px starts a drag
  bool bgMouseUpListener = false;         // dragging (set and cleared with bgMouseMove)
  bool bgMouseMove = false;

  void MOUSE_DOWN_handler(const platform::PointerEvent& event);
  void MOUSE_MOVE_handler(const platform::PointerEvent& event);
  void MOUSE_UP_handler(const platform::PointerEvent& event);
  static double distance(const Aircraft& aircraft, platform::Point point);

  // Whether a press is being followed (its move hook is on the background).
  bool gestureOpen() const { return moveConnection_.connected(); }

 private:
  platform::Point fieldPoint(const platform::PointerEvent& event) const;
  // Clears the gesture's flags and hooks; hides the needle of its aircraft.
  void endGesture();

  platform::Scope gestureScope_;  // the move hook and the flight watch of one gesture
  platform::Connection moveConnection_;
  // The aircraft's needle clip at the press: each showing makes a new clip, so a release
  // that finds the same clip (or none) comes from a drag that never showed a needle.
  std::shared_ptr<platform::DisplayObject> needleAtPress_;
};

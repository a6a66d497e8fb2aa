#pragma once
// Pointer input on the play field: a press picks the aircraft whose picture is nearest
// (within 50 px) and closes an open panel; the release of a tap opens that aircraft's
// panel.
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
  bool aircraftMouseUpListener = false;
  bool aircraftMouseOutListener = false;
  bool bgMouseUpListener = false;
  bool bgMouseMove = false;

  void MOUSE_DOWN_handler(const platform::PointerEvent& event);
  void MOUSE_MOVE_handler(const platform::PointerEvent& event);
  void MOUSE_UP_handler(const platform::PointerEvent& event);
  static double distance(const Aircraft& aircraft, platform::Point point);

 private:
  platform::Connection moveConnection_;
};

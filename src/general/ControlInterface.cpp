/*
 * Follows one pointer gesture at a time, from press through moves to release, and turns it into a
 * tap or a heading drag on one aircraft. The press picks the aircraft and arms the flags, moves
 * switch between the tap pair and the drag pair, and the release reads the flags and acts. The
 * gesture's hooks hang on gestureScope_, a child of the level's scope, so they can be dropped
 * together before the level ends.
 */
#include "general/ControlInterface.h"

#include <cmath>

#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "platform/Platform.h"

ControlInterface::ControlInterface(Level& l) : level(&l) {
  // Without a background nothing is connected, so no gesture ever starts from the pointer.
  if (!l.field.bg) {
    l.platform().log.write("ControlInterface: the level has no background to listen to");
    return;
  }
  l.field.bg->press.connect(l.scope(), [this](platform::PointerEvent& e) { MOUSE_DOWN_handler(e); });
  l.field.bg->release.connect(l.scope(), [this](platform::PointerEvent& e) { MOUSE_UP_handler(e); });
}

double ControlInterface::distance(const Aircraft& a, platform::Point point) {
  double dx = a.pictureX() - point.x;
  double dy = a.pictureY() - point.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Stage coordinates become level coordinates, the ones distance() compares with an aircraft's
// picture.
platform::Point ControlInterface::fieldPoint(const platform::PointerEvent& event) const {
  return level->globalToLocal(platform::Point{event.stageX, event.stageY});
}

void ControlInterface::endGesture() {
  gestureScope_.end();
  moveConnection_.disconnect();
  aircraftMouseUpListener = aircraftMouseOutListener = bgMouseUpListener = bgMouseMove = false;
  // activePlane is emptied before hideNeedle is called, so the gesture is already over for
  // whatever that call sets off; the local pointer keeps the aircraft alive until then.
  auto plane = std::move(activePlane);
  activePlane = nullptr;
  needleAtPress_ = nullptr;
  if (plane) plane->hideNeedle();
}

void ControlInterface::MOUSE_DOWN_handler(const platform::PointerEvent& event) {
  if (level->paused) return;
  // A gesture whose release never reached the play field is dropped here.
  endGesture();

  gestureScope_ = platform::Scope::childOf(level->scope());
  if (level->field.bg)
    moveConnection_ = level->field.bg->move.connect(
        gestureScope_, [this](platform::PointerEvent& e) { MOUSE_MOVE_handler(e); });

  const platform::Point pt = fieldPoint(event);
  double best = 0;
  for (auto& a : level->pool.aircraft) {
    if (!a) continue;
    double d = distance(*a, pt);
    // The first aircraft is taken whatever its distance, so the starting 0 in best is never
    // compared. The strict < keeps the earlier slot on a tie: distances 70, 30, 30 pick the
    // second.
    if (!activePlane || d < best) {
      activePlane = a;
      best = d;
    }
  }
  if (activePlane) {
    needleAtPress_ = activePlane->vectorNeedle;
    // The gesture ends with the flight: a crash or a return to the pool before the release.
    activePlane->flightEnded.connect(gestureScope_, [this](Aircraft&) { endGesture(); });
    // A nearest aircraft 50 px away or more stays in activePlane but arms no flag, so moves leave
    // it alone and the release is no tap.
    if (best < 50) {
      aircraftMouseUpListener = true;
      // At altitude 50 or lower the aircraft can be tapped but not dragged.
      aircraftMouseOutListener = activePlane->altitude > 50;
    }
  }
  level->closePanel();
}

void ControlInterface::MOUSE_MOVE_handler(const platform::PointerEvent& event) {
  auto plane = activePlane;
  if (!plane) return;
  const platform::Point pt = fieldPoint(event);
  if (aircraftMouseOutListener && distance(*plane, pt) > 20) {
    // Altitude is tested again because the aircraft may have descended since the press; the drag
    // then runs without a needle.
    if (plane->altitude > 50) plane->showNeedle();
    aircraftMouseUpListener = aircraftMouseOutListener = false;
    bgMouseUpListener = bgMouseMove = true;
  }
  if (bgMouseMove) {
    plane->moveNeedle(pt);
    plane->vector_mouseMove(pt);
    // The calls above can end the flight's gesture, which clears activePlane and the flags; going
    // on would arm them again.
    if (!activePlane) return;  // the gesture ended meanwhile
    // Coming back within 20 px turns the drag into a tap again. At exactly 20 px neither test
    // holds, so the state stays.
    if (distance(*plane, pt) < 20) {
      bgMouseUpListener = bgMouseMove = false;
      aircraftMouseUpListener = aircraftMouseOutListener = true;
    }
  }
}

void ControlInterface::MOUSE_UP_handler(const platform::PointerEvent& event) {
  auto plane = activePlane;
  moveConnection_.disconnect();
  // The state is read into locals before any action, so the calls below cannot change which
  // branches run.
  const bool tap = aircraftMouseUpListener;
  const bool dragging = bgMouseMove;
  const bool needleShowing = plane && plane->needlePresent;
  const platform::Point pt = fieldPoint(event);

  // A drag that never showed a needle has no heading to give: it changes nothing here
  // (a needle of an earlier drag does not count).
  const bool needleShownInDrag = plane && plane->vectorNeedle && plane->vectorNeedle != needleAtPress_;

  if (plane && tap) plane->showPanel();
  if (plane && dragging && needleShownInDrag && plane->altitude > 50) {
    plane->headingAssigned = plane->vectorNeedle->rotation;
    plane->altitudeAssigned = 400;
    plane->hideNeedle();
    plane->flightPhase = Phase::vectors;
    plane->showTextField(true, "MAINTAINING DIRECTION");
  }
  // needleShowing was read at the start, so hiding the needle above does not keep the drop from
  // being handled.
  if (plane && needleShowing) plane->vector_mouseUp(pt);

  gestureScope_.end();
  needleAtPress_ = nullptr;
  aircraftMouseUpListener = aircraftMouseOutListener = bgMouseUpListener = bgMouseMove = false;
}

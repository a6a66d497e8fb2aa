#include "flightPlans/Hold.h"

#include "general/Aircraft.h"
#include "platform/core/Scheduler.h"
#include "tools/Tools.h"

Hold::Hold(Aircraft& aircraft) : FlightPlan(aircraft) {
  a->headingAssigned = Tools::directPoint(*a, centreX, centreY);
  turnTimer = startTimer(turnInterval, 0, [this] { turn(); });
}

void Hold::turn() {
  a->headingAssigned = Tools::FixDegrees(a->headingAssigned + 179);
}

void Hold::checkWaypoints() {
  bool outside = a->posX < boxLeft || a->posX > boxRight || a->posY < boxTop || a->posY > boxBottom;
  if (!outside) return;
  // Turned back toward the centre of the pattern. (A plain reversal of the current heading,
  // repeated each frame, settles on a heading of about 180 from any direction, which brings
  // back only an aircraft that left northward; one that left east, west or south would fly
  // away for ever, since this plan never recycles.) The assignment is renewed each frame
  // from the position of that moment, with the setter's turn step.
  Aircraft::Change change;
  change.headingAssigned = Tools::directPoint(*a, centreX, centreY);
  a->manipulateAircraft(change);
}

void Hold::remove() {
  if (turnTimer) {
    turnTimer->stop();
    turnTimer.reset();
  }
}

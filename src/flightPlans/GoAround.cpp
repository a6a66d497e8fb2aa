/*
 * Each frame tests the aircraft's ground position against two boxes, the airspace for the fine and
 * the world for recycling; a position exactly on an edge counts as inside.
 */
#include "flightPlans/GoAround.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"

namespace {
bool outsideBox(const Aircraft& a, double left, double right, double top, double bottom) {
  return a.posX < left || a.posX > right || a.posY < top || a.posY > bottom;
}
}  // namespace

void GoAround::checkWaypoints() {
  if (outsideBox(*a, World::airspaceLeft, World::airspaceRight, World::airspaceTop, World::airspaceBottom) &&
      a->arrivalOrDeparture != Movement::departure && active) {
    // Cleared along with the charge, so later frames outside the airspace skip this block.
    active = false;
    exitPenalty();
  }
  if (outsideBox(*a, World::left, World::right, World::top, World::bottom)) a->recycle();
}

void GoAround::exitPenalty() {
  openPopup("You allowed an arrival to exit your airspace.  $2000 penalty.", Face::supervisor_angry);
  adjustCount(Booking::adjustment, -2000);
}

#include "flightPlans/GoAround.h"

#include "general/Aircraft.h"

namespace {
bool outsideBox(const Aircraft& a, double left, double right, double top, double bottom) {
  return a.posX < left || a.posX > right || a.posY < top || a.posY > bottom;
}
}  // namespace

void GoAround::checkWaypoints() {
  if (outsideBox(*a, -50, 1074, -50, 773) && a->arrivalOrDeparture != "departure" && active) {
    active = false;
    exitPenalty();
  }
  if (outsideBox(*a, -300, 1324, -300, 1068)) a->recycle();
}

void GoAround::exitPenalty() {
  openPopup("You allowed an arrival to exit your airspace.  $2000 penalty.", "supervisor_angry");
  adjustCount("adjustment", -2000);
}

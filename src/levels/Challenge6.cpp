/*
 * Counts touchdowns down and timer arrivals up; exact equality makes success and the timer stop
 * happen once each.
 */
#include "levels/Challenge6.h"

#include "general/InfoBarOverlay.h"

void Challenge6::planeCounter() {
  --arrivalCount;
  if (InfoBarOverlay* s = strip()) s->setValue(arrivalCount);
  if (arrivalCount == 0) succeed();
}

void Challenge6::primaryArrivalMade(Aircraft&) {
  if (++swarmArrivals == timerArrivals && primaryAircraft_timer) primaryAircraft_timer->stop();
}

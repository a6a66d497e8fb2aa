/*
 * When the one-shot fires, it books the cash bonus before recycling, while the flight is still
 * current.
 */
#include "flightPlans/HelicopterDepartureStandIn.h"

#include "general/Aircraft.h"

HelicopterDepartureStandIn::HelicopterDepartureStandIn(Aircraft& aircraft, int airport)
    : FlightPlan(aircraft), airport_(airport) {
  a->panelInfoParameter = "FROM HELIPAD";
  startOneShot(loadingMs, [this] {
    adjustCount("departure", a->cashBonus);
    a->recycle();
  });
}

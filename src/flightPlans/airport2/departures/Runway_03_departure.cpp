#include "flightPlans/airport2/departures/Runway_03_departure.h"

namespace airport2 {

Runway_03_departure::Runway_03_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_03_departure", Runway{.text = "RUNWAY 03"}) {
  point({673, 460, 0, 0, "wpt1"}, {heading(30)});
  point({689, 430, 0, 0, "wpt2"}, {lineUp()});
  point({694, 420, 0, 0, "wpt3"}, {takeOff()});
  point({707, 399, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport2

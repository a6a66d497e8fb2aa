#include "flightPlans/airport4/departures/Runway_06_departure.h"

namespace airport4 {

Runway_06_departure::Runway_06_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_06_departure",
                      Runway{.text = "RUNWAY 06", .rollSetsPhase = false}) {
  point({528, 522, 0, 0, "wpt1"}, {heading(63.1)});
  point({556, 511, 0, 0, "wpt2"}, {lineUp()});
  point({576, 501, 0, 0, "wpt3"}, {takeOff()});
  point({599, 489, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport4

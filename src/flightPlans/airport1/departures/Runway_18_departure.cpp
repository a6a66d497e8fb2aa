#include "flightPlans/airport1/departures/Runway_18_departure.h"

namespace airport1 {

Runway_18_departure::Runway_18_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_18_departure",
                      Runway{.text = "RUNWAY 18",
                             .lineUpImmediate = taxi(1.75),
                             .startCleared = taxi(1.5),
                             .startImmediate = taxi(2)}) {
  point({563, 220, 0, 0, "wpt1"}, {heading(180)});
  point({559, 237, 0, 0, "wpt2"}, {lineUp()});
  point({559, 242, 0, 0, "wpt3"}, {takeOff()});
  point({559, 262, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  point({559, 600, 0, 0, "wpt5"}, {heading(200)});
  worldBoxStep();
}

}  // namespace airport1

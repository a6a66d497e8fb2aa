#include "flightPlans/airport3/departures/Runway_33_departure.h"

namespace airport3 {

Runway_33_departure::Runway_33_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_33_departure",
                      Runway{.text = "RUNWAY 33",
                             .lineUpImmediate = 69,
                             .startCleared = taxi(1.5),
                             .startImmediate = taxi(2),
                             .countsDepartures = true}) {
  point({544, 384, 0, 0, "wpt1"}, {heading(330)});
  point({535, 367, 0, 0, "wpt2"}, {lineUp()});
  point({533, 363, 0, 0, "wpt3"}, {takeOff()});
  point({520, 341, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport3

#include "flightPlans/airport3/departures/Runway_03_departure.h"

namespace airport3 {

Runway_03_departure::Runway_03_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_03_departure",
                      Runway{.text = "RUNWAY 03",
                             .lineUpImmediate = 69,
                             .startCleared = taxi(1.5),
                             .startImmediate = taxi(2),
                             .countsDepartures = true}) {
  point({318, 383, 0, 0, "wpt1"}, {heading(30)});
  point({324, 368, 0, 0, "wpt2"}, {lineUp()});
  point({327, 364, 0, 0, "wpt3"}, {takeOff()});
  point({349, 325, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport3

#include "flightPlans/airport3/departures/Runway_27_departure.h"

namespace airport3 {

Runway_27_departure::Runway_27_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_27_departure",
                      Runway{.text = "RUNWAY 27",
                             .lineUpImmediate = 69,
                             .startCleared = taxi(1.5),
                             .startImmediate = taxi(2),
                             .countsDepartures = true}) {
  point({583, 307, 0, 0, "wpt1"}, {heading(270)});
  point({555, 306, 0, 0, "wpt2"}, {lineUp()});
  point({550, 306, 0, 0, "wpt3"}, {takeOff()});
  point({523, 306, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport3

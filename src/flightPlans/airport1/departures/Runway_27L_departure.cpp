#include "flightPlans/airport1/departures/Runway_27L_departure.h"

namespace airport1 {

Runway_27L_departure::Runway_27L_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_27L_departure",
                      Runway{.text = "RUNWAY 27L",
                             .lineUpImmediate = taxi(1.75),
                             .startCleared = taxi(1.5),
                             .startImmediate = taxi(2)}) {
  point({667, 349, 668.1, 358.9, "wpt1"}, {heading(270)});
  point({650, 349, 0, 0, "wpt2"}, {lineUp()});
  point({645, 349, 0, 0, "wpt3"}, {takeOff()});
  point({625, 349, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  point({200, 349, 0, 0, "wpt5"}, {heading(180)});
  worldBoxStep();
}

}  // namespace airport1

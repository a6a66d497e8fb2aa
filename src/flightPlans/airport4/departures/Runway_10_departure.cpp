#include "flightPlans/airport4/departures/Runway_10_departure.h"

namespace airport4 {

Runway_10_departure::Runway_10_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_10_departure",
                      Runway{.text = "RUNWAY 10", .rollSetsPhase = false}) {
  point({462, 244, 0, 0, "wpt1"}, {heading(93.3)});
  point({492, 242, 0, 0, "wpt2"}, {lineUp()});
  point({512, 243, 0, 0, "wpt3"}, {takeOff()});
  point({528, 244, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport4

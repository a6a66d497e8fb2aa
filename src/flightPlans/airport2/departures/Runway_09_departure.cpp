#include "flightPlans/airport2/departures/Runway_09_departure.h"

namespace airport2 {

Runway_09_departure::Runway_09_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_09_departure", Runway{.text = "RUNWAY 09"}) {
  point({458, 102, 0, 0, "wpt1"}, {heading(90)});
  point({479, 101, 0, 0, "wpt2"}, {lineUp()});
  point({494, 101, 0, 0, "wpt3"}, {takeOff()});
  point({509, 101, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport2

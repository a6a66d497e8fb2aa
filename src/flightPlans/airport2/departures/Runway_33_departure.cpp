#include "flightPlans/airport2/departures/Runway_33_departure.h"

namespace airport2 {

Runway_33_departure::Runway_33_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_33_departure", Runway{.text = "RUNWAY 33"}) {
  point({606, 451, 0, 0, "wpt1"}, {heading(330)});
  point({592, 434, 0, 0, "wpt2"}, {lineUp()});
  point({580, 412, 0, 0, "wpt3"}, {takeOff()});
  point({573, 400, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport2

#include "flightPlans/airport6/departures/Runway_34_departure.h"

#include "general/Vocabulary.h"

namespace airport6 {

Runway_34_departure::Runway_34_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_34_departure",
                      Runway{.text = "RUNWAY 34", .rollSetsPhase = false}) {
  point({276, 393, 0, 0, "wpt1"}, {heading(340.4)});
  point({273, 367, 0, 0, "wpt2"}, {lineUp()});
  point({270, 359, 0, 0, "wpt3"},
        {takeOff(), when(plowing34Set(), {popup("Do not use runway 34!!  We are trying to clear the snow!",
                                                Face::supervisor_neutral),
                                          adjust(-10000)})});
  point({263, 340, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport6

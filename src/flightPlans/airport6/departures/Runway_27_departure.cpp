#include "flightPlans/airport6/departures/Runway_27_departure.h"

#include "general/Vocabulary.h"

namespace airport6 {

Runway_27_departure::Runway_27_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_27_departure",
                      Runway{.text = "RUNWAY 27", .rollSetsPhase = false}) {
  point({446, 157, 0, 0, "wpt1"}, {heading(270)});
  point({421, 160, 0, 0, "wpt2"}, {lineUp()});
  point({412, 160, 0, 0, "wpt3"},
        {takeOff(), when(plowing27Set(), {popup("Do not use runway 27!!  We are trying to clear the snow!",
                                                Face::supervisor_neutral),
                                          adjust(-10000)})});
  point({396, 160, 0, 0, "wpt4"}, {roll()});
  rotationStep();
  worldBoxStep();
}

}  // namespace airport6

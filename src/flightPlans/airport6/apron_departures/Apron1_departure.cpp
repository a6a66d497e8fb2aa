#include "flightPlans/airport6/apron_departures/Apron1_departure.h"

namespace airport6 {

Apron1_departure::Apron1_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron1_departure",
                     Stand{.panelText = "RUNWAY 34",
                           .readBack = "34",
                           .taxiHeading = 216,
                           .taxiHeadingOfGate = {{1, 216}, {2, 213}},
                           .freedByTurn = {1, 2},
                           .slot = 1,
                           .pushbackSpeed = 20,
                           .afterPause = 40,
                           .freeBeforePause = true}) {
  pushbackPoint({274, 268, 0, 0, "wpt1"}, {}, {"wpt5"});
  pushbackPoint({291, 243, 0, 0, "wpt2"}, {"wpt1"}, {"wpt5"});
  turnPoint({272, 293, 0, 0, "wpt5"}, 160);
  holdLine({308, 374, 0, 0, "wpt6"});
  turnPoint({311, 383, 0, 0, "wpt7"}, 250);
  handoverPoint({297, 387, 0, 0, "wpt8"}, "Runway_34_departure");
  waypoint("wpt5")->active = false;
}

}  // namespace airport6

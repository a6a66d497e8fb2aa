#include "flightPlans/airport6/apron_departures/Apron2_departure.h"

namespace airport6 {

Apron2_departure::Apron2_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron2_departure",
                     Stand{.panelText = "RUNWAY 27",
                           .readBack = "27",
                           .taxiHeading = 36,
                           .freedByTurn = {3, 4},
                           .slot = 1,
                           .pushbackSpeed = 20,
                           .afterPause = 40}) {
  pushbackPoint({309, 219, 0, 0, "wpt3"}, {"wpt4"}, {"wpt5"});
  pushbackPoint({327, 196, 0, 0, "wpt4"}, {}, {"wpt5"});
  turnPoint({350, 184, 0, 0, "wpt5"}, 90);
  holdLine({449, 188, 0, 0, "wpt6"});
  turnPoint({452, 188, 0, 0, "wpt7"}, 360);
  handoverPoint({447, 176, 0, 0, "wpt8"}, "Runway_27_departure");
  waypoint("wpt5")->active = false;
}

}  // namespace airport6

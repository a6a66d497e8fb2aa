#include "flightPlans/airport4/apron_departures/Apron2_departure.h"

namespace airport4 {

Apron2_departure::Apron2_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron2_departure",
                     Stand{.panelText = "RUNWAY 06",
                           .readBack = "06",
                           .taxiHeading = 168,
                           .freedByTurn = {3, 4},
                           .slot = 1,
                           .pushbackSpeed = 20,
                           .afterPause = 40}) {
  pushbackPoint({592, 377, 0, 0, "wpt3"}, {"wpt4"});
  pushbackPoint({598, 405, 0, 0, "wpt4"}, {});
  turnPoint({599, 456, 0, 0, "wpt5"}, 243);
  turnPoint({533, 478, 0, 0, "wpt6"}, 208);
  holdLine({536, 492, 0, 0, "wpt7"});
  handoverPoint({534, 499, 0, 0, "wpt8"}, "Runway_06_departure");
}

}  // namespace airport4

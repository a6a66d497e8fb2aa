#include "flightPlans/airport2/apron_departures/Apron1_departure.h"

namespace airport2 {

Apron1_departure::Apron1_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron1_departure",
                     Stand{.panelText = "RUNWAY 33",
                           .readBack = "33",
                           .taxiHeading = 180,
                           .freedByTurn = {1, 2, 3},
                           .slot = 1,
                           .pushbackSpeed = 20,
                           .afterPause = 40}) {
  pushbackPoint({562, 228, 0, 0, "wpt3"}, {"wpt2", "wpt1"});
  pushbackPoint({562, 257, 0, 0, "wpt2"}, {"wpt1"});
  pushbackPoint({562, 286, 0, 0, "wpt1"}, {});
  turnPoint({572, 312, 0, 0, "wpt4"}, 150);
  turnPoint({631, 392, 0, 0, "wpt5"}, 190);
  holdLine({615, 425, 0, 0, "wpt6"});
  handoverPoint({614, 428, 0, 0, "wpt7"}, "Runway_33_departure");
}

}  // namespace airport2

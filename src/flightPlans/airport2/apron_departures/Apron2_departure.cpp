#include "flightPlans/airport2/apron_departures/Apron2_departure.h"

namespace airport2 {

Apron2_departure::Apron2_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron2_departure",
                     Stand{.panelText = "RUNWAY 03",
                           .readBack = "03",
                           .taxiHeading = 180,
                           .freedByTurn = {6, 7, 8},
                           .slot = 2,
                           .pushbackSpeed = 20,
                           .afterPause = 40}) {
  pushbackPoint({715, 228, 0, 0, "wpt6"}, {"wpt7", "wpt8"});
  pushbackPoint({715, 257, 0, 0, "wpt7"}, {"wpt8"});
  pushbackPoint({715, 286, 0, 0, "wpt8"}, {});
  turnPoint({705, 311, 0, 0, "wpt1"}, 210);
  turnPoint({646, 395, 0, 0, "wpt2"}, 170);
  holdLine({664, 425, 0, 0, "wpt3"});
  handoverPoint({665, 428, 0, 0, "wpt4"}, "Runway_03_departure");
}

}  // namespace airport2

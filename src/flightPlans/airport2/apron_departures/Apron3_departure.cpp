#include "flightPlans/airport2/apron_departures/Apron3_departure.h"

namespace airport2 {

Apron3_departure::Apron3_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron3_departure",
                     Stand{.panelText = "RUNWAY 09",
                           .readBack = "09",
                           .taxiHeading = 270,
                           .freedByTurn = {4, 5},
                           .slot = 1,
                           .slotOfGate = {{4, 1}, {5, 2}},
                           .pushbackSpeed = 20,
                           .afterPause = 40}) {
  pushbackPoint({658, 128, 0, 0, "wpt5"}, {"wpt4"});
  pushbackPoint({618, 128, 0, 0, "wpt4"}, {});
  turnPoint({483, 138, 0, 0, "wpt1"}, 310);
  holdLine({482, 128, 0, 0, "wpt2"});
  handoverPoint({479, 126, 0, 0, "wpt3"}, "Runway_09_departure");
}

}  // namespace airport2

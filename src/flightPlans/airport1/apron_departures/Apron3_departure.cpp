#include "flightPlans/airport1/apron_departures/Apron3_departure.h"

namespace airport1 {

Apron3_departure::Apron3_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron3_departure",
                     Stand{.panelText = "RUNWAY 05",
                           .readBack = "05",
                           .taxiHeading = 230,
                           .freedByTurn = {9, 10},
                           .slot = 3,
                           .pushbackSpeed = taxi(0.5),
                           .afterPause = taxi(),
                           .scaledPause = true,
                           .fastLoadingAtDoubleSpeed = true}) {
  pushbackPoint({460, 456, 0, 0, "wpt1"}, {"wpt2"});
  pushbackPoint({441, 472, 0, 0, "wpt2"}, {});
  turnPoint({388, 495, 397.9, 494, "wpt3"}, 140);
  holdLine({423, 532, 0, 0, "wpt9"});
  handoverPoint({425, 534, 0, 0, "wpt4"}, "Runway_05_departure");
}

}  // namespace airport1

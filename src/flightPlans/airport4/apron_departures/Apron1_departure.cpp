#include "flightPlans/airport4/apron_departures/Apron1_departure.h"

namespace airport4 {

Apron1_departure::Apron1_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron1_departure",
                     Stand{.panelText = "RUNWAY 10",
                           .readBack = "10",
                           .taxiHeading = 348,
                           .freedByTurn = {1, 2},
                           .slot = 1,
                           .pushbackSpeed = 20,
                           .afterPause = 40}) {
  pushbackPoint({580, 319, 0, 0, "wpt1"}, {});
  pushbackPoint({586, 348, 0, 0, "wpt2"}, {"wpt1"});
  turnPoint({560, 279, 0, 0, "wpt5"}, 272);
  turnPoint({498, 281, 0, 0, "wpt6"}, 309);
  holdLine({488, 267, 0, 0, "wpt7"});
  handoverPoint({484, 263, 0, 0, "wpt8"}, "Runway_10_departure");
}

}  // namespace airport4

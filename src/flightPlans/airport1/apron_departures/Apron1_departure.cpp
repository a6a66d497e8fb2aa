#include "flightPlans/airport1/apron_departures/Apron1_departure.h"

namespace airport1 {

Apron1_departure::Apron1_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron1_departure",
                     Stand{.panelText = "RUNWAY 18",
                           .readBack = "18",
                           .taxiHeading = 90,
                           .freedByTurn = {1, 2, 3, 4},
                           .freedAtPushback = {0},
                           .slot = 1,
                           .pushbackSpeed = taxi(0.5),
                           .afterPause = taxi(),
                           .scaledPause = true,
                           .fastLoadingAtDoubleSpeed = true}) {
  pushbackPoint({360, 235, 0, 0, "wpt1"}, {"wpt2", "wpt3", "wpt4", "wpt5"});
  pushbackPoint({390, 235, 0, 0, "wpt2"}, {"wpt3", "wpt4", "wpt5"});
  pushbackPoint({420, 235, 0, 0, "wpt3"}, {"wpt4", "wpt5"});
  pushbackPoint({450, 235, 0, 0, "wpt4"}, {"wpt5"});
  pushbackPoint({480, 235, 0, 0, "wpt5"}, {});
  turnPoint({500, 231, 0, 0, "wpt6"}, 65);
  turnPoint({509, 225, 0, 0, "wpt7"}, 90);
  holdLine({539, 220, 0, 0, "wpt9"});
  handoverPoint({542, 220, 0, 0, "wpt8"}, "Runway_18_departure");
}

}  // namespace airport1

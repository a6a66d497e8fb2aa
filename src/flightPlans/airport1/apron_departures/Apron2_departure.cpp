#include "flightPlans/airport1/apron_departures/Apron2_departure.h"

namespace airport1 {

Apron2_departure::Apron2_departure(Aircraft& aircraft)
    : ApronDeparture(aircraft, airportNumber, "Apron2_departure",
                     Stand{.panelText = "RUNWAY 27L",
                           .readBack = "27L",
                           .taxiHeading = 360,
                           .freedByTurn = {6, 7, 8},
                           .freedAtPushback = {5},
                           .slot = 2,
                           .pushbackSpeed = taxi(0.5),
                           .afterPause = taxi(),
                           .scaledPause = true,
                           .fastLoadingAtDoubleSpeed = true}) {
  pushbackPoint({607, 540, 0, 0, "wpt1"}, {"wpt2", "wpt3", "wpt4"});
  pushbackPoint({607, 512, 0, 0, "wpt2"}, {"wpt3", "wpt4"});
  pushbackPoint({607, 474, 0, 0, "wpt3"}, {"wpt4"});
  pushbackPoint({607, 446, 0, 0, "wpt4"}, {});
  turnPoint({616, 435, 616.9, 444.8, "wpt5"}, 50);
  turnPoint({664, 391, 665.8, 400.8, "wpt6"}, 360);
  holdLine({667, 375, 0, 0, "wpt9"});
  handoverPoint({667, 372, 0, 0, "wpt7"}, "Runway_27L_departure");
}

}  // namespace airport1

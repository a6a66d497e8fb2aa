#include "flightPlans/airport3/apron_departures/Apron2_departure.h"

namespace airport3 {

Apron2_departure::Apron2_departure(Aircraft& aircraft, double delay, bool loadingAnimation)
    : ApronDeparture(aircraft, airportNumber, "Apron2_departure",
                     Stand{.panelText = "RUNWAY 03",
                           .readBack = "03",
                           .taxiHeading = 270,
                           .freedByTurn = {4},
                           .slot = 2,
                           .pushbackSpeed = 20,
                           .afterPause = taxi()},
                     delay, loadingAnimation) {
  pushbackPoint({385, 374, 0, 0, "wpt4"}, {});
  holdLine({341, 384, 0, 0, "wpt5"});
  handoverPoint({338, 384, 0, 0, "wpt6"}, "Runway_03_departure");
}

}  // namespace airport3

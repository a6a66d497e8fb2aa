#include "flightPlans/airport3/apron_departures/Apron1_departure.h"

namespace airport3 {

Apron1_departure::Apron1_departure(Aircraft& aircraft, double delay, bool loadingAnimation)
    : ApronDeparture(aircraft, airportNumber, "Apron1_departure",
                     Stand{.panelText = "RUNWAY 27",
                           .readBack = "27",
                           .taxiHeading = 150,
                           .freedByTurn = {1, 2, 3},
                           .slot = 1,
                           .pushbackSpeed = 20,
                           .afterPause = taxi()},
                     delay, loadingAnimation) {
  pushbackPoint({514, 208, 0, 0, "wpt1"}, {"wpt2", "wpt3"}, {}, 1);
  pushbackPoint({530, 234, 0, 0, "wpt2"}, {"wpt3"}, {}, 2);
  pushbackPoint({545, 261, 0, 0, "wpt3"}, {}, {}, 3);
  holdLine({568, 283, 0, 0, "wpt4"});
  handoverPoint({570, 286, 0, 0, "wpt5"}, "Runway_27_departure");
}

}  // namespace airport3

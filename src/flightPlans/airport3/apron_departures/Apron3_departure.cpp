#include "flightPlans/airport3/apron_departures/Apron3_departure.h"

namespace airport3 {

Apron3_departure::Apron3_departure(Aircraft& aircraft, double delay, bool loadingAnimation)
    : ApronDeparture(aircraft, airportNumber, "Apron3_departure",
                     Stand{.panelText = "RUNWAY 33",
                           .readBack = "33",
                           .taxiHeading = 90,
                           .freedByTurn = {5, 6, 7},
                           .slot = 2,
                           .pushbackSpeed = 20,
                           .afterPause = taxi()},
                     delay, loadingAnimation) {
  pushbackPoint({412, 348, 0, 0, "wpt5"}, {"wpt6", "wpt7"}, {}, 5);
  pushbackPoint({454, 348, 0, 0, "wpt6"}, {"wpt7"}, {}, 6);
  pushbackPoint({479, 348, 0, 0, "wpt7"}, {}, {}, 7);
  turnPoint({497, 358, 0, 0, "wpt8"}, 150);
  turnPoint({508, 389, 0, 0, "wpt9"}, 90);
  holdLine({521, 385, 0, 0, "wpt10"});
  handoverPoint({524, 385, 0, 0, "wpt11"}, "Runway_33_departure");
}

}  // namespace airport3

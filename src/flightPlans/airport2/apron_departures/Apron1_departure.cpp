/*
 * Takes aircraft from gates 1 to 3 by pushback and taxi to the hold line, then hands over to
 * Runway_33_departure.
 */
#include "flightPlans/airport2/apron_departures/Apron1_departure.h"

namespace airport2 {

// Each pushback point lists those further south: gate 3's names wpt2 and wpt1, gate 1's names
// none.
const ApronDeparture::Table Apron1_departure::table = {
    .airport = airportNumber,
    .name = "Apron1_departure",
    .stand = {.panelText = "RUNWAY 33",
              .readBack = "33",
              .taxiHeading = 180,
              .freedByTurn = {1, 2, 3},
              .slot = 1,
              .pushbackSpeed = 20,
              .afterPause = 40},
    .rows = {pushbackPoint({.x = 562, .y = 228, .name = "wpt3"}, {"wpt2", "wpt1"}),
             pushbackPoint({562, 257}, {"wpt1"}), pushbackPoint({.x = 562, .y = 286, .name = "wpt1"}, {}),
             turnPoint({572, 312}, 150), turnPoint({631, 392}, 190), holdLine({615, 425}),
             handoverPoint({614, 428}, "Runway_33_departure")},
};

}  // namespace airport2

/*
 * Holds the route from the stands to runway 10 as data for ApronDeparture.
 */
#include "flightPlans/airport4/apron_departures/Apron1_departure.h"

namespace airport4 {

// The pushback points lie 47 pixels east of the stands of gates 1 and 2. Heading 348 leads from
// gate 2's point (586, 348) to gate 1's (580, 319), so moving either affects it.
const ApronDeparture::Table Apron1_departure::table = {
    .airport = airportNumber,
    .name = "Apron1_departure",
    .stand = {.panelText = "RUNWAY 10",
              .readBack = "10",
              .taxiHeading = 348,
              .freedByTurn = {1, 2},
              .slot = 1,
              .pushbackSpeed = 20,
              .afterPause = 40},
    .rows = {pushbackPoint({580, 319}, {}), pushbackPoint({586, 348}, {"wpt1"}),
             turnPoint({.x = 560, .y = 279, .name = "wpt5"}, 272),
             turnPoint({.x = 498, .y = 281, .name = "wpt6"}, 309),
             holdLine({.x = 488, .y = 267, .name = "wpt7"}),
             handoverPoint({.x = 484, .y = 263, .name = "wpt8"}, "Runway_10_departure")},
};

}  // namespace airport4

/*
 * Holds the route from the stands to runway 06 as data for ApronDeparture.
 */
#include "flightPlans/airport4/apron_departures/Apron2_departure.h"

namespace airport4 {

// Taxiing goes down the screen here, so gate 3's traffic passes gate 4's pushback point: heading
// 168 leads from (592, 377) to (598, 405). The last row names the runway departure that takes
// over.
const ApronDeparture::Table Apron2_departure::table = {
    .airport = airportNumber,
    .name = "Apron2_departure",
    .stand = {.panelText = "RUNWAY 06",
              .readBack = "06",
              .taxiHeading = 168,
              .freedByTurn = {3, 4},
              .slot = 1,
              .pushbackSpeed = 20,
              .afterPause = 40},
    .rows = {pushbackPoint({.x = 592, .y = 377, .name = "wpt3"}, {"wpt4"}),
             pushbackPoint({.x = 598, .y = 405, .name = "wpt4"}, {}),
             turnPoint({.x = 599, .y = 456, .name = "wpt5"}, 243),
             turnPoint({.x = 533, .y = 478, .name = "wpt6"}, 208),
             holdLine({.x = 536, .y = 492, .name = "wpt7"}),
             handoverPoint({.x = 534, .y = 499, .name = "wpt8"}, "Runway_06_departure")},
};

}  // namespace airport4

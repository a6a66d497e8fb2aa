/*
 * Supplies ApronDeparture with the way from gate 4 to runway 03. Its single pushback point passes
 * no gate number, and the handover lies 3 pixels past the hold line, at x 338.
 */
#include "flightPlans/airport3/apron_departures/Apron2_departure.h"

namespace airport3 {

const ApronDeparture::Table Apron2_departure::table = {
    .airport = airportNumber,
    .name = "Apron2_departure",
    .stand = {.panelText = "RUNWAY 03",
              .readBack = "03",
              .taxiHeading = 270,
              .freedByTurn = {4},
              .slot = 2,
              .pushbackSpeed = 20,
              .afterPause = taxi()},
    .rows = {pushbackPoint({.x = 385, .y = 374, .name = "wpt4"}, {}),
             holdLine({.x = 341, .y = 384, .name = "wpt5"}),
             handoverPoint({.x = 338, .y = 384, .name = "wpt6"}, "Runway_03_departure")},
};

}  // namespace airport3

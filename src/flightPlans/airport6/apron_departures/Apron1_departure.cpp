/*
 * Takes aircraft from gates 1 and 2 through pushback, the lane, the hold line and the turn to 250
 * that leads to the runway departure.
 */
#include "flightPlans/airport6/apron_departures/Apron1_departure.h"

namespace airport6 {

// wpt5 starts inactive and the pushback points name it to wake it, so a rename must be made in all
// three rows.
const ApronDeparture::Table Apron1_departure::table = {
    .airport = airportNumber,
    .name = "Apron1_departure",
    .stand = {.panelText = "RUNWAY 34",
              .readBack = "34",
              .taxiHeading = 216,
              .taxiHeadingOfGate = {{1, 216}, {2, 213}},
              .freedByTurn = {1, 2},
              .slot = 1,
              .pushbackSpeed = 20,
              .afterPause = 40,
              .freeBeforePause = true},
    .rows = {pushbackPoint({274, 268}, {}, {"wpt5"}), pushbackPoint({291, 243}, {"wpt1"}, {"wpt5"}),
             turnPoint({.x = 272, .y = 293, .name = "wpt5", .active = false}, 160),
             holdLine({.x = 308, .y = 374, .name = "wpt6"}),
             turnPoint({.x = 311, .y = 383, .name = "wpt7"}, 250),
             handoverPoint({.x = 297, .y = 387, .name = "wpt8"}, "Runway_34_departure")},
};

}  // namespace airport6

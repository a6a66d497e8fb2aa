/*
 * Table for apron 3 from pushback, at half taxi speed, through one turn to the runway 05 handover.
 */
#include "flightPlans/airport1/apron_departures/Apron3_departure.h"

namespace airport1 {

// Both gates are freed by the turn, none at pushback. The hold line, fourth in place, is named
// wpt9, leaving wpt4 to the handover.
const ApronDeparture::Table Apron3_departure::table = {
    .airport = airportNumber,
    .name = "Apron3_departure",
    .stand = {.panelText = "RUNWAY 05",
              .readBack = "05",
              .taxiHeading = 230,
              .freedByTurn = {9, 10},
              .slot = 3,
              .pushbackSpeed = taxi(0.5),
              .afterPause = taxi(),
              .scaledPause = true,
              .fastLoadingAtDoubleSpeed = true},
    .rows = {pushbackPoint({460, 456}, {"wpt2"}), pushbackPoint({441, 472}, {}),
             turnPoint({.x = 388, .y = 495, .fixX = 397.9, .fixY = 494}, 140),
             holdLine({.x = 423, .y = 532, .name = "wpt9"}),
             handoverPoint({.x = 425, .y = 534, .name = "wpt4"}, "Runway_05_departure")},
};

}  // namespace airport1

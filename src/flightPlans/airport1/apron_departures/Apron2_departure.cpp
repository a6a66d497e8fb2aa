/*
 * Table for apron 2 from pushback, at half taxi speed, through two turns to the runway 27L
 * handover.
 */
#include "flightPlans/airport1/apron_departures/Apron2_departure.h"

namespace airport1 {

// The hold line is the seventh row but is named wpt9, and the handover after it takes wpt7. The
// first pushback point lists wpt2 to wpt4, the other three pushback points.
const ApronDeparture::Table Apron2_departure::table = {
    .airport = airportNumber,
    .name = "Apron2_departure",
    .stand = {.panelText = "RUNWAY 27L",
              .readBack = "27L",
              .taxiHeading = 360,
              .freedByTurn = {6, 7, 8},
              .freedAtPushback = {5},
              .slot = 2,
              .pushbackSpeed = taxi(0.5),
              .afterPause = taxi(),
              .scaledPause = true,
              .fastLoadingAtDoubleSpeed = true},
    .rows = {pushbackPoint({607, 540}, {"wpt2", "wpt3", "wpt4"}), pushbackPoint({607, 512}, {"wpt3", "wpt4"}),
             pushbackPoint({607, 474}, {"wpt4"}), pushbackPoint({607, 446}, {}),
             turnPoint({.x = 616, .y = 435, .fixX = 616.9, .fixY = 444.8}, 50),
             turnPoint({.x = 664, .y = 391, .fixX = 665.8, .fixY = 400.8}, 360),
             holdLine({.x = 667, .y = 375, .name = "wpt9"}),
             handoverPoint({.x = 667, .y = 372, .name = "wpt7"}, "Runway_27L_departure")},
};

}  // namespace airport1

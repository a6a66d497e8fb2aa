/*
 * Table for apron 1 from pushback, at half taxi speed, through two turns to the runway 18
 * handover.
 */
#include "flightPlans/airport1/apron_departures/Apron1_departure.h"

namespace airport1 {

// Unnamed points are called by place, counting from wpt1, and each pushback point lists the later
// ones. Inserting a row among them shifts those names, so the lists must follow.
const ApronDeparture::Table Apron1_departure::table = {
    .airport = airportNumber,
    .name = "Apron1_departure",
    .stand = {.panelText = "RUNWAY 18",
              .readBack = "18",
              .taxiHeading = 90,
              .freedByTurn = {1, 2, 3, 4},
              .freedAtPushback = {0},
              .slot = 1,
              .pushbackSpeed = taxi(0.5),
              .afterPause = taxi(),
              .scaledPause = true,
              .fastLoadingAtDoubleSpeed = true},
    .rows = {pushbackPoint({360, 235}, {"wpt2", "wpt3", "wpt4", "wpt5"}),
             pushbackPoint({390, 235}, {"wpt3", "wpt4", "wpt5"}), pushbackPoint({420, 235}, {"wpt4", "wpt5"}),
             pushbackPoint({450, 235}, {"wpt5"}), pushbackPoint({480, 235}, {}), turnPoint({500, 231}, 65),
             turnPoint({509, 225}, 90), holdLine({.x = 539, .y = 220, .name = "wpt9"}),
             handoverPoint({.x = 542, .y = 220, .name = "wpt8"}, "Runway_18_departure")},
};

}  // namespace airport1

/*
 * Takes aircraft from gates 6 to 8 by pushback and taxi to the hold line, then hands over to
 * Runway_03_departure.
 */
#include "flightPlans/airport2/apron_departures/Apron2_departure.h"

namespace airport2 {

// Pushback points are named after their gates and share their y values, such as 257 for gate 7.
// Each lists those further south, so wpt6 names wpt7 and wpt8.
const ApronDeparture::Table Apron2_departure::table = {
    .airport = airportNumber,
    .name = "Apron2_departure",
    .stand = {.panelText = "RUNWAY 03",
              .readBack = "03",
              .taxiHeading = 180,
              .freedByTurn = {6, 7, 8},
              .slot = 2,
              .pushbackSpeed = 20,
              .afterPause = 40},
    .rows = {pushbackPoint({.x = 715, .y = 228, .name = "wpt6"}, {"wpt7", "wpt8"}),
             pushbackPoint({.x = 715, .y = 257, .name = "wpt7"}, {"wpt8"}),
             pushbackPoint({.x = 715, .y = 286, .name = "wpt8"}, {}),
             turnPoint({.x = 705, .y = 311, .name = "wpt1"}, 210),
             turnPoint({.x = 646, .y = 395, .name = "wpt2"}, 170),
             holdLine({.x = 664, .y = 425, .name = "wpt3"}),
             handoverPoint({.x = 665, .y = 428, .name = "wpt4"}, "Runway_03_departure")},
};

}  // namespace airport2

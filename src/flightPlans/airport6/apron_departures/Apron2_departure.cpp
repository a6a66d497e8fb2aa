/*
 * Takes aircraft from gates 3 and 4 through pushback, east along the lane to the hold line, then
 * north to the handover.
 */
#include "flightPlans/airport6/apron_departures/Apron2_departure.h"

namespace airport6 {

// Both gates taxi out on 36, with no heading per gate, and wpt5 stays inactive until a pushback
// point wakes it.
const ApronDeparture::Table Apron2_departure::table = {
    .airport = airportNumber,
    .name = "Apron2_departure",
    .stand = {.panelText = "RUNWAY 27",
              .readBack = "27",
              .taxiHeading = 36,
              .freedByTurn = {3, 4},
              .slot = 1,
              .pushbackSpeed = 20,
              .afterPause = 40},
    .rows = {pushbackPoint({.x = 309, .y = 219, .name = "wpt3"}, {"wpt4"}, {"wpt5"}),
             pushbackPoint({.x = 327, .y = 196, .name = "wpt4"}, {}, {"wpt5"}),
             turnPoint({.x = 350, .y = 184, .name = "wpt5", .active = false}, 90),
             holdLine({.x = 449, .y = 188, .name = "wpt6"}),
             turnPoint({.x = 452, .y = 188, .name = "wpt7"}, 360),
             handoverPoint({.x = 447, .y = 176, .name = "wpt8"}, "Runway_27_departure")},
};

}  // namespace airport6

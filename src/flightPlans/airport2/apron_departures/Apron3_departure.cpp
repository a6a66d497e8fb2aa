/*
 * Takes aircraft from gates 4 and 5 westward to the hold line, then hands over to
 * Runway_09_departure.
 */
#include "flightPlans/airport2/apron_departures/Apron3_departure.h"

namespace airport2 {

// The gates belong to different aprons, so slotOfGate maps 4 to slot 1 and 5 to slot 2. Gate 5
// pushes back east of gate 4 and lists wpt4.
const ApronDeparture::Table Apron3_departure::table = {
    .airport = airportNumber,
    .name = "Apron3_departure",
    .stand = {.panelText = "RUNWAY 09",
              .readBack = "09",
              .taxiHeading = 270,
              .freedByTurn = {4, 5},
              .slot = 1,
              .slotOfGate = {{4, 1}, {5, 2}},
              .pushbackSpeed = 20,
              .afterPause = 40},
    .rows = {pushbackPoint({.x = 658, .y = 128, .name = "wpt5"}, {"wpt4"}),
             pushbackPoint({.x = 618, .y = 128, .name = "wpt4"}, {}),
             turnPoint({.x = 483, .y = 138, .name = "wpt1"}, 310),
             holdLine({.x = 482, .y = 128, .name = "wpt2"}),
             handoverPoint({.x = 479, .y = 126, .name = "wpt3"}, "Runway_09_departure")},
};

}  // namespace airport2

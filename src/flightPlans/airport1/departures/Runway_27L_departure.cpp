/*
 * Supplies the points and runway settings that the RunwayDeparture base follows for runway 27L.
 */
#include "flightPlans/airport1/departures/Runway_27L_departure.h"

namespace airport1 {

// X falls westward: line-up at 650, take-off at 645, roll at 625, turn at 200. The first row also
// carries a fix point.
const RunwayDeparture::Table Runway_27L_departure::table = {
    .airport = airportNumber,
    .name = "Runway_27L_departure",
    .rows = {{{.x = 667, .y = 349, .fixX = 668.1, .fixY = 358.9}, {heading(270)}},
             {{650, 349}, {lineUp()}},
             {{645, 349}, {takeOff()}},
             {{625, 349}, {roll()}},
             rotationRow(),
             {{200, 349}, {heading(180)}},
             worldBoxRow()},
    .runway = {.text = "RUNWAY 27L",
               .lineUpImmediate = taxi(1.75),
               .startCleared = taxi(1.5),
               .startImmediate = taxi(2)},
};

}  // namespace airport1

/*
 * Supplies the points and runway settings that the RunwayDeparture base follows for runway 18.
 */
#include "flightPlans/airport1/departures/Runway_18_departure.h"

namespace airport1 {

// Y grows southward: line-up at 237, take-off at 242 and roll at 262, with the turn to 200 held
// back until 600.
const RunwayDeparture::Table Runway_18_departure::table = {
    .airport = airportNumber,
    .name = "Runway_18_departure",
    .rows = {{{563, 220}, {heading(180)}},
             {{559, 237}, {lineUp()}},
             {{559, 242}, {takeOff()}},
             {{559, 262}, {roll()}},
             rotationRow(),
             {{559, 600}, {heading(200)}},
             worldBoxRow()},
    .runway = {.text = "RUNWAY 18",
               .lineUpImmediate = taxi(1.75),
               .startCleared = taxi(1.5),
               .startImmediate = taxi(2)},
};

}  // namespace airport1

/*
 * Lists the departure on heading 270: after the first point the rows line up, take off and roll
 * along y 306, 32 from line-up to roll. Rotation and the world box come from shared rows.
 */
#include "flightPlans/airport3/departures/Runway_27_departure.h"

namespace airport3 {

const RunwayDeparture::Table Runway_27_departure::table = {
    .airport = airportNumber,
    .name = "Runway_27_departure",
    .rows = {{{583, 307}, {heading(270)}},
             {{555, 306}, {lineUp()}},
             {{550, 306}, {takeOff()}},
             {{523, 306}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 27",
               .lineUpImmediate = 69,
               .startCleared = taxi(1.5),
               .startImmediate = taxi(2),
               .countsDepartures = true},
};

}  // namespace airport3

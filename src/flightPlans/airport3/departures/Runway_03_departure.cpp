/*
 * Lists the departure on heading 30 in flying order: line up, take off, roll, then the shared
 * rotation and world-box rows. The start speed is taxi(1.5) when cleared and taxi(2) when
 * immediate.
 */
#include "flightPlans/airport3/departures/Runway_03_departure.h"

namespace airport3 {

const RunwayDeparture::Table Runway_03_departure::table = {
    .airport = airportNumber,
    .name = "Runway_03_departure",
    .rows = {{{318, 383}, {heading(30)}},
             {{324, 368}, {lineUp()}},
             {{327, 364}, {takeOff()}},
             {{349, 325}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 03",
               .lineUpImmediate = 69,
               .startCleared = taxi(1.5),
               .startImmediate = taxi(2),
               .countsDepartures = true},
};

}  // namespace airport3

/*
 * Gives the shared runway departure its route for runway 06: turn to 63.1, line up, take off and
 * roll, then the common rotation and world-box rows.
 */
#include "flightPlans/airport4/departures/Runway_06_departure.h"

namespace airport4 {

const RunwayDeparture::Table Runway_06_departure::table = {
    .airport = airportNumber,
    .name = "Runway_06_departure",
    .rows = {{{528, 522}, {heading(63.1)}},
             {{556, 511}, {lineUp()}},
             {{576, 501}, {takeOff()}},
             {{599, 489}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 06", .rollSetsPhase = false},
};

}  // namespace airport4

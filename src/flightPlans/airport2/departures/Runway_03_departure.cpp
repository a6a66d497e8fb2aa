/*
 * Supplies the runway 03 points for RunwayDeparture; no heading row follows rotation, so this
 * table orders no turn after take-off.
 */
#include "flightPlans/airport2/departures/Runway_03_departure.h"

namespace airport2 {

const RunwayDeparture::Table Runway_03_departure::table = {
    .airport = airportNumber,
    .name = "Runway_03_departure",
    .rows = {{{673, 460}, {heading(30)}},
             {{689, 430}, {lineUp()}},
             {{694, 420}, {takeOff()}},
             {{707, 399}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 03"},
};

}  // namespace airport2

/*
 * Supplies the table for RunwayDeparture: four points up and left from (606, 451) to (573, 400),
 * from heading 330 to roll, then two shared rows.
 */
#include "flightPlans/airport2/departures/Runway_33_departure.h"

namespace airport2 {

const RunwayDeparture::Table Runway_33_departure::table = {
    .airport = airportNumber,
    .name = "Runway_33_departure",
    .rows = {{{606, 451}, {heading(330)}},
             {{592, 434}, {lineUp()}},
             {{580, 412}, {takeOff()}},
             {{573, 400}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 33"},
};

}  // namespace airport2

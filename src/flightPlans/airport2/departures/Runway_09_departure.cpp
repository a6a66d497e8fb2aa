/*
 * Supplies the table that the class's constructor passes to RunwayDeparture: four points eastward
 * near y 101, from heading 90 to roll, then two shared rows.
 */
#include "flightPlans/airport2/departures/Runway_09_departure.h"

namespace airport2 {

const RunwayDeparture::Table Runway_09_departure::table = {
    .airport = airportNumber,
    .name = "Runway_09_departure",
    .rows = {{{458, 102}, {heading(90)}},
             {{479, 101}, {lineUp()}},
             {{494, 101}, {takeOff()}},
             {{509, 101}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 09"},
};

}  // namespace airport2

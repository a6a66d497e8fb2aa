/*
 * Lists the departure on heading 330, with line-up, take-off and roll points leading up and left
 * from (544, 384). The last two rows are shared ones and take no coordinates from this table.
 */
#include "flightPlans/airport3/departures/Runway_33_departure.h"

namespace airport3 {

const RunwayDeparture::Table Runway_33_departure::table = {
    .airport = airportNumber,
    .name = "Runway_33_departure",
    .rows = {{{544, 384}, {heading(330)}},
             {{535, 367}, {lineUp()}},
             {{533, 363}, {takeOff()}},
             {{520, 341}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 33",
               .lineUpImmediate = 69,
               .startCleared = taxi(1.5),
               .startImmediate = taxi(2),
               .countsDepartures = true},
};

}  // namespace airport3

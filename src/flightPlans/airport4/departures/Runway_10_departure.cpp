/*
 * Feeds the shared runway departure four local points, flown near y 243 on heading 93.3, before
 * the common rotation and world-box rows finish the list.
 */
#include "flightPlans/airport4/departures/Runway_10_departure.h"

namespace airport4 {

const RunwayDeparture::Table Runway_10_departure::table = {
    .airport = airportNumber,
    .name = "Runway_10_departure",
    .rows = {{{462, 244}, {heading(93.3)}},
             {{492, 242}, {lineUp()}},
             {{512, 243}, {takeOff()}},
             {{528, 244}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 10", .rollSetsPhase = false},
};

}  // namespace airport4

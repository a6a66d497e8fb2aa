/*
 * Supplies the data for a runway 34 take-off; the RunwayDeparture base class holds the behaviour
 * and receives this table from the constructor.
 */
#include "flightPlans/airport6/departures/Runway_34_departure.h"

#include "flightPlans/airport6/SnowClearing.h"
#include "general/Vocabulary.h"

namespace airport6 {

// Heading 340.4 points up and slightly left, so y falls from 393 to 340 while x falls only from
// 276 to 263.
const RunwayDeparture::Table Runway_34_departure::table = {
    .airport = airportNumber,
    .name = "Runway_34_departure",
    .rows = {{{276, 393}, {heading(340.4)}},
             {{273, 367}, {lineUp()}},
             {{270, 359},
              {takeOff(), when(SnowClearing::ploughing(34),
                               {popup("Do not use runway 34!!  We are trying to clear the snow!",
                                      Face::supervisor_neutral),
                                adjust(-10000)})}},
             {{263, 340}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 34", .rollSetsPhase = false},
};

}  // namespace airport6

/*
 * Supplies the data for a runway 27 take-off; the RunwayDeparture base class holds the behaviour
 * and receives this table from the constructor.
 */
#include "flightPlans/airport6/departures/Runway_27_departure.h"

#include "flightPlans/airport6/SnowClearing.h"
#include "general/Vocabulary.h"

namespace airport6 {

// The first four positions run from x 446 to 396 at nearly constant y, matching heading 270. The
// snow test belongs to the take-off row.
const RunwayDeparture::Table Runway_27_departure::table = {
    .airport = airportNumber,
    .name = "Runway_27_departure",
    .rows = {{{446, 157}, {heading(270)}},
             {{421, 160}, {lineUp()}},
             {{412, 160},
              {takeOff(), when(SnowClearing::ploughing(27),
                               {popup("Do not use runway 27!!  We are trying to clear the snow!",
                                      Face::supervisor_neutral),
                                adjust(-10000)})}},
             {{396, 160}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 27", .rollSetsPhase = false},
};

}  // namespace airport6

/*
 * Supplies the catapult run as ordered points. Only an aircraft instructed to line up stops at
 * lineUpStop; the others go on to creep.
 */
#include "flightPlans/airport5/departures/Runway_29_departure.h"

#include "general/Vocabulary.h"

namespace airport5 {

// From lineUpStop to run is 10 left and 3 up, a bearing of about 287.
const CatapultDeparture::Table Runway_29_departure::table = {
    .airport = airportNumber,
    .name = "Runway_29_departure",
    .panelText = "286",
    .climbTo = 500,
    .freesSpotAtLiftOff = false,
    .points = {
        {{.x = 408, .y = 239, .name = "lineUpTurn"}, {heading(286)}},
        {{.x = 379, .y = 226, .name = "lineUpStop"}, {lineUpStop()}, instructionIs(Instruction::line_up)},
        {{.x = 377, .y = 226, .name = "creep"}, {creep()}},
        {{.x = 371, .y = 224, .name = "shot"}, {shot()}},
        {{.x = 369, .y = 223, .name = "run"}, {runUp()}},
    }};

}  // namespace airport5

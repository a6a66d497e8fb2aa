#include "flightPlans/airport5/departures/Runway_29_departure.h"

#include "general/Vocabulary.h"

namespace airport5 {

const CatapultDeparture::Table Runway_29_departure::table = {
    .airport = airportNumber,
    .name = "Runway_29_departure",
    .panelText = "286",
    .climbTo = 500,
    .freesSpotAtLiftOff = false,
    .points = {
        {{408, 239, 0, 0, "lineUpTurn"}, {heading(286)}},
        {{379, 226, 0, 0, "lineUpStop"}, {lineUpStop()}, instructionIs(Instruction::line_up)},
        {{377, 226, 0, 0, "creep"}, {creep()}},
        {{371, 224, 0, 0, "shot"}, {shot()}},
        {{369, 223, 0, 0, "run"}, {runUp()}},
    }};

}  // namespace airport5

#include "flightPlans/airport5/departures/Runway_29_departureORIG.h"

#include "general/Vocabulary.h"

namespace airport5 {

const CatapultDeparture::Table Runway_29_departureORIG::table = {
    .airport = airportNumber,
    .name = "Runway_29_departureORIG",
    .panelText = "286",
    .climbTo = 500,
    .freesSpotAtLiftOff = true,
    .points = {
        {{313, 163, 0, 0, "lineUpTurn"}, {heading(286)}},
        {{284, 150, 0, 0, "lineUpStop"}, {lineUpStop()}, instructionIs(Instruction::line_up)},
        {{282, 149, 0, 0, "creep"}, {creep()}},
        {{276, 148, 0, 0, "shot"}, {shot()}},
        {{274, 147, 0, 0, "run"}, {runUp()}},
    }};

}  // namespace airport5

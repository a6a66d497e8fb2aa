#include "flightPlans/airport5/departures/Runway_30_departure.h"

#include "general/Vocabulary.h"

namespace airport5 {

const CatapultDeparture::Table Runway_30_departure::table = {
    .airport = airportNumber,
    .name = "Runway_30_departure",
    .panelText = "295",
    .climbTo = 383,
    .freesSpotAtLiftOff = false,
    .points = {
        {{530, 470, 0, 0, "lineUpTurn"}, {heading(59.4)}},
        {{564, 445, 0, 0, "lineUpStop"}, {lineUpStop()}, instructionIs(Instruction::line_up)},
        {{566, 444, 0, 0, "creep"}, {creep(59.4)}},
        {{570, 441, 0, 0, "shot"}, {departureLift(2), shot()}},
        {{574, 439, 0, 0, "run"}, {runUp()}},
    }};

}  // namespace airport5

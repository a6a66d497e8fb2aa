/*
 * Supplies a catapult run with the same steps and heading as Runway_29_departure, set 95 further
 * left and about 76 higher.
 */
#include "flightPlans/airport5/departures/Runway_29_departureORIG.h"

#include "general/Vocabulary.h"

namespace airport5 {

// The panel text is 286 here too, so it can't tell the two catapults apart; the name can.
const CatapultDeparture::Table Runway_29_departureORIG::table = {
    .airport = airportNumber,
    .name = "Runway_29_departureORIG",
    .panelText = "286",
    .climbTo = 500,
    .freesSpotAtLiftOff = true,
    .points = {
        {{.x = 313, .y = 163, .name = "lineUpTurn"}, {heading(286)}},
        {{.x = 284, .y = 150, .name = "lineUpStop"}, {lineUpStop()}, instructionIs(Instruction::line_up)},
        {{.x = 282, .y = 149, .name = "creep"}, {creep()}},
        {{.x = 276, .y = 148, .name = "shot"}, {shot()}},
        {{.x = 274, .y = 147, .name = "run"}, {runUp()}},
    }};

}  // namespace airport5

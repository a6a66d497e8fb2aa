/*
 * Supplies the points of ship 2's catapult run, where the lift starts in the same step as the
 * shot.
 */
#include "flightPlans/airport5/departures/Runway_30_departure.h"

#include "general/Vocabulary.h"

namespace airport5 {

// The 59.4 follows the deck: lineUpStop to run is 10 right and 6 up, about 59 degrees.
const CatapultDeparture::Table Runway_30_departure::table = {
    .airport = airportNumber,
    .name = "Runway_30_departure",
    .panelText = "295",
    .climbTo = 383,
    .freesSpotAtLiftOff = false,
    .points = {
        {{.x = 530, .y = 470, .name = "lineUpTurn"}, {heading(59.4)}},
        {{.x = 564, .y = 445, .name = "lineUpStop"}, {lineUpStop()}, instructionIs(Instruction::line_up)},
        {{.x = 566, .y = 444, .name = "creep"}, {creep(59.4)}},
        {{.x = 570, .y = 441, .name = "shot"}, {departureLift(2), shot()}},
        {{.x = 574, .y = 439, .name = "run"}, {runUp()}},
    }};

}  // namespace airport5

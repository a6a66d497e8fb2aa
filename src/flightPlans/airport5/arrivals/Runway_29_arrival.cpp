#include "flightPlans/airport5/arrivals/Runway_29_arrival.h"

namespace airport5 {

// A red deck leaves the first turn and the splash point armed.
const CarrierArrival::Table Runway_29_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_29_arrival",
    .panelText = "293",
    .touchdownPoint = 5,
    .points = {
        {{.x = 985, .y = 768, .name = "entry"}, {entry()}},
        {{.x = 292, .y = 391, .name = "firstTurn"}, {heading(247.8)}},
        {{.x = 16, .y = 495, .name = "secondTurn"}, {heading(180)}},
        {{.x = 5, .y = 656, .name = "final"}, {finalApproach(67.4)}},
        {{.x = 276, .y = 598, .name = "touchdown"}, {deckTouchdown()}},
        {{.x = 280, .y = 596, .name = "lights"}, {lights(2, {1, 3, 4, 5, 6, 7, 8})}},
        {{.x = 312, .y = 583, .name = "arrest"}, {speedTarget(40)}},
        {{.x = 400, .y = 549, .name = "taxiIn"}, {taxiIn("Apron2_arrival", 330)}},
        {{.x = 618, .y = 458, .name = "splash"}, {splash(2)}, onTheWater()},
    }};

}  // namespace airport5

#include "flightPlans/airport5/arrivals/Runway_29_arrival.h"

namespace airport5 {

// A red deck leaves the first turn and the splash point armed.
const CarrierArrival::Table Runway_29_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_29_arrival",
    .panelText = "293",
    .touchdownPoint = 5,
    .points = {
        {{985, 768, 0, 0, "entry"}, {entry()}},
        {{292, 391, 0, 0, "firstTurn"}, {heading(247.8)}},
        {{16, 495, 0, 0, "secondTurn"}, {heading(180)}},
        {{5, 656, 0, 0, "final"}, {finalApproach(67.4)}},
        {{276, 598, 0, 0, "touchdown"}, {deckTouchdown()}},
        {{280, 596, 0, 0, "lights"}, {lights(2, {1, 3, 4, 5, 6, 7, 8})}},
        {{312, 583, 0, 0, "arrest"}, {speedTarget(40)}},
        {{400, 549, 0, 0, "taxiIn"}, {taxiIn("Apron2_arrival", 330)}},
        {{618, 458, 0, 0, "splash"}, {splash(2)}, onTheWater()},
    }};

}  // namespace airport5

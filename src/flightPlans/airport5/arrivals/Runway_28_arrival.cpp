#include "flightPlans/airport5/arrivals/Runway_28_arrival.h"

namespace airport5 {

const CarrierArrival::Table Runway_28_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_28_arrival",
    .panelText = "278",
    .touchdownPoint = 4,
    .points = {
        {{218, 0, 0, 0, "entry"}, {entry()}},
        {{958, 90, 0, 0, "turn"}, {heading(186.3)}},
        {{971, 238, 0, 0, "final"}, {finalApproach(278.4)}},
        {{543, 215, 0, 0, "touchdown"}, {deckTouchdown()}},
        {{509, 208, 0, 0, "lights"}, {lights(1, {1, 2, 3, 4, 5, 6, 7})}},
        {{472, 202, 0, 0, "arrest"}, {speedTarget(71)}},
        {{377, 190, 0, 0, "taxiIn"}, {taxiIn("Apron1_arrival", 63)}},
        {{128, 154, 0, 0, "splash"}, {splash(1)}, onTheWater()},
    }};

}  // namespace airport5

/*
 * Guides an arrival onto ship 1's deck, where the lights decide between arrest and splash.
 */
#include "flightPlans/airport5/arrivals/Runway_28_arrival.h"

namespace airport5 {

// Points count from 1, so touchdownPoint 4 is "touchdown". On a red deck the lights put out points
// 1 to 7, leaving point 8, "splash", armed.
const CarrierArrival::Table Runway_28_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_28_arrival",
    .panelText = "278",
    .touchdownPoint = 4,
    .points = {
        {{.x = 218, .y = 0, .name = "entry"}, {entry()}},
        {{.x = 958, .y = 90, .name = "turn"}, {heading(186.3)}},
        {{.x = 971, .y = 238, .name = "final"}, {finalApproach(278.4)}},
        {{.x = 543, .y = 215, .name = "touchdown"}, {deckTouchdown()}},
        {{.x = 509, .y = 208, .name = "lights"}, {lights(1, {1, 2, 3, 4, 5, 6, 7})}},
        {{.x = 472, .y = 202, .name = "arrest"}, {speedTarget(71)}},
        {{.x = 377, .y = 190, .name = "taxiIn"}, {taxiIn("Apron1_arrival", 63)}},
        {{.x = 128, .y = 154, .name = "splash"}, {splash(1)}, onTheWater()},
    }};

}  // namespace airport5

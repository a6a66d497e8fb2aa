/*
 * Taxis a departure from ship 1's gate 6 to the hold line, keeping the spot taken.
 */
#include "flightPlans/airport5/apron_departures/Apron1_departureORIG.h"

namespace airport5 {

// The turn headings differ because the hold line at x 318 lies almost straight below x 316 but
// well to the left of x 347.
const CarrierDepartureTaxi::Table Apron1_departureORIG::table = {
    .airport = airportNumber,
    .name = "Apron1_departureORIG",
    .panelText = "286",
    .darkUntilPushback = {1, 2},
    .points = {
        {{.x = 316, .y = 109, .name = "gate6turn"}, {heading(179), arm({2}, false)}},
        {{.x = 347, .y = 117, .name = "gate7turn"}, {heading(217), arm({1}, false)}},
        {{.x = 318, .y = 147, .name = "holdLine"}, {holdLine(197)}},
        {{.x = 315, .y = 155, .name = "catapultEntry"}, {catapult("Runway_29_departureORIG")}},
    }};

}  // namespace airport5

#include "flightPlans/airport5/apron_departures/Apron1_departureORIG.h"

namespace airport5 {

const CarrierDepartureTaxi::Table Apron1_departureORIG::table = {
    .airport = airportNumber,
    .name = "Apron1_departureORIG",
    .panelText = "286",
    .darkUntilPushback = {1, 2},
    .points = {
        {{316, 109, 0, 0, "gate6turn"}, {heading(179), arm({2}, false)}},
        {{347, 117, 0, 0, "gate7turn"}, {heading(217), arm({1}, false)}},
        {{318, 147, 0, 0, "holdLine"}, {holdLine(197)}},
        {{315, 155, 0, 0, "catapultEntry"}, {catapult("Runway_29_departureORIG")}},
    }};

}  // namespace airport5

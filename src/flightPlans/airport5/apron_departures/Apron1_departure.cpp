/*
 * Taxis a departure across ship 1's deck to its catapult, releasing the spot on the way so that
 * the lift need not wait for the take-off.
 */
#include "flightPlans/airport5/apron_departures/Apron1_departure.h"

namespace airport5 {

// Points count from 1. The two turn points disarm each other: capturing the first switches off the
// second, and the reverse.
const CarrierDepartureTaxi::Table Apron1_departure::table = {
    .airport = airportNumber,
    .name = "Apron1_departure",
    .panelText = "286",
    .darkUntilPushback = {1, 2},
    .points = {
        {{.x = 308, .y = 134, .name = "gate6turn"}, {heading(125.4), arm({2}, false)}},
        {{.x = 337, .y = 155, .name = "gate7turn"}, {heading(125.4), arm({1}, false)}},
        {{.x = 356, .y = 169, .name = "gateRelease"},
         {set({.speed = 71, .speedAssigned = 71}), freeShip1DepartureSpot()}},
        {{.x = 410, .y = 210, .name = "turn"}, {heading(192)}},
        {{.x = 413, .y = 223, .name = "holdLine"}, {holdLine(std::nullopt, 40)}},
        {{.x = 410, .y = 231, .name = "catapultEntry"}, {catapult("Runway_29_departure")}},
    }};

}  // namespace airport5

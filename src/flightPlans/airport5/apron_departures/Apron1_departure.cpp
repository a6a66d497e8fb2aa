#include "flightPlans/airport5/apron_departures/Apron1_departure.h"

namespace airport5 {

const CarrierDepartureTaxi::Table Apron1_departure::table = {
    .airport = airportNumber,
    .name = "Apron1_departure",
    .panelText = "286",
    .darkUntilPushback = {1, 2},
    .points = {
        {{308, 134, 0, 0, "gate6turn"}, {heading(125.4), arm({2}, false)}},
        {{337, 155, 0, 0, "gate7turn"}, {heading(125.4), arm({1}, false)}},
        {{356, 169, 0, 0, "gateRelease"},
         {set({.speed = 71, .speedAssigned = 71}), freeShip1DepartureSpot()}},
        {{410, 210, 0, 0, "turn"}, {heading(192)}},
        {{413, 223, 0, 0, "holdLine"}, {holdLine(std::nullopt, 40)}},
        {{410, 231, 0, 0, "catapultEntry"}, {catapult("Runway_29_departure")}},
    }};

}  // namespace airport5

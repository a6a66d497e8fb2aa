/*
 * Moves a departure from ship 2's spot onto its catapult.
 */
#include "flightPlans/airport5/apron_departures/Apron2_departure.h"

namespace airport5 {

// Gate 8 is freed here, but the lift is not started until the catapult shot point of
// Runway_30_departure.
const CarrierDepartureTaxi::Table Apron2_departure::table = {
    .airport = airportNumber,
    .name = "Apron2_departure",
    .panelText = "295",
    .darkUntilPushback = {},
    .points = {
        {{.x = 526, .y = 464, .name = "holdLine"}, {freeGate8(), holdLine(std::nullopt)}},
        {{.x = 528, .y = 466, .name = "catapultEntry"}, {catapult("Runway_30_departure")}},
    }};

}  // namespace airport5

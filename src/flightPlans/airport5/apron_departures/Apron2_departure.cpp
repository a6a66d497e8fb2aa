#include "flightPlans/airport5/apron_departures/Apron2_departure.h"

namespace airport5 {

const CarrierDepartureTaxi::Table Apron2_departure::table = {
    .airport = airportNumber,
    .name = "Apron2_departure",
    .panelText = "295",
    .darkUntilPushback = {},
    .points = {
        {{526, 464, 0, 0, "holdLine"}, {freeGate8(), holdLine(std::nullopt)}},
        {{528, 466, 0, 0, "catapultEntry"}, {catapult("Runway_30_departure")}},
    }};

}  // namespace airport5

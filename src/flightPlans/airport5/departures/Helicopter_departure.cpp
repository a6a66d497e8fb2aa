/*
 * Supplies the constants for the shared helicopter departure; the liftoff point lies 12 right of
 * and 14 above the helipad change's pad.
 */
#include "flightPlans/airport5/departures/Helicopter_departure.h"

namespace airport5 {

const HelicopterDeparture::Table Helicopter_departure::table = {
    .airport = airportNumber,
    .name = "Helicopter_departure",
    .liftoffX = 547,
    .liftoffY = 650,
    .speed = 40,
    .speedAssigned = 90,
    .headingAssigned = std::nullopt,
    .altitudeAssigned = 400,
    .restackToTop = false,
    .requestHeading = 43,
};

}  // namespace airport5

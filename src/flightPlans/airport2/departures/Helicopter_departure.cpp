/*
 * Supplies the HelicopterDeparture values for the helipad: speed starts at 20 with 110 assigned,
 * and no request heading is given.
 */
#include "flightPlans/airport2/departures/Helicopter_departure.h"

namespace airport2 {

const HelicopterDeparture::Table Helicopter_departure::table = {
    .airport = airportNumber,
    .name = "Helicopter_departure",
    .liftoffX = 650,
    .liftoffY = 40,
    .speed = 20,
    .speedAssigned = 110,
    .headingAssigned = 240,
    .altitudeAssigned = 200,
    .restackToTop = true,
    .requestHeading = std::nullopt,
};

}  // namespace airport2

/*
 * Supplies the constants for the helicopter's lift-off: it starts at speed 10 with 80 assigned,
 * and gives no request heading.
 */
#include "flightPlans/airport3/departures/Helicopter_departure.h"

namespace airport3 {

const HelicopterDeparture::Table Helicopter_departure::table = {
    .airport = airportNumber,
    .name = "Helicopter_departure",
    .liftoffX = 317,
    .liftoffY = 229,
    .speed = 10,
    .speedAssigned = 80,
    .headingAssigned = 60,
    .altitudeAssigned = 400,
    .restackToTop = true,
    .requestHeading = std::nullopt,
};

}  // namespace airport3

/*
 * Table for a helipad takeoff that starts at speed 10 with 105 assigned and restacks the
 * helicopter to the top.
 */
#include "flightPlans/airport1/departures/Helicopter_departure.h"

namespace airport1 {

const HelicopterDeparture::Table Helicopter_departure::table = {
    .airport = airportNumber,
    .name = "Helicopter_departure",
    .liftoffX = 705,
    .liftoffY = 460,
    .speed = 10,
    .speedAssigned = 105,
    .headingAssigned = 1,
    .altitudeAssigned = 400,
    .restackToTop = true,
    .requestHeading = std::nullopt,
};

}  // namespace airport1

/*
 * Table for a helipad landing that ends at gate 11, the record's helipad, and is not counted as a
 * landing.
 */
#include "flightPlans/airport1/arrivals/Helicopter_arrival.h"

namespace airport1 {

const HelicopterArrival::Table Helicopter_arrival::table = {
    .airport = airportNumber,
    .name = "Helicopter_arrival",
    .entry = {900, 0},
    .entryHeading = 204,
    .pad = {706, 446},
    .touchdown = {706, 441},
    .heading = 180,
    .headingAssigned = 180,
    .countsLanding = false,
    .gate = 11,
};

}  // namespace airport1

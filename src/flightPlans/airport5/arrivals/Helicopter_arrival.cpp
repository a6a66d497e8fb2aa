/*
 * Describes a helicopter landing by data alone; pad and touchdown coincide, and no heading is
 * given besides the final 41.4.
 */
#include "flightPlans/airport5/arrivals/Helicopter_arrival.h"

namespace airport5 {

const HelicopterArrival::Table Helicopter_arrival::table = {
    .airport = airportNumber,
    .name = "Helicopter_arrival",
    .entry = {1024, 10},
    .entryHeading = std::nullopt,
    .pad = {535, 664},
    .touchdown = {535, 664},
    .heading = std::nullopt,
    .headingAssigned = 41.4,
    .countsLanding = false,
    .gate = 11,
};

}  // namespace airport5

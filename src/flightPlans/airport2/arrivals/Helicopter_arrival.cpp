/*
 * Supplies the HelicopterArrival values for the helipad; gate 11 must match the helipad's entry in
 * the airport record's gate list.
 */
#include "flightPlans/airport2/arrivals/Helicopter_arrival.h"

namespace airport2 {

const HelicopterArrival::Table Helicopter_arrival::table = {
    .airport = airportNumber,
    .name = "Helicopter_arrival",
    .entry = {0, 416},
    .entryHeading = std::nullopt,
    .pad = {638, 47},
    .touchdown = {637, 47},
    .heading = 61,
    .headingAssigned = 61,
    .countsLanding = false,
    .gate = 11,
};

}  // namespace airport2

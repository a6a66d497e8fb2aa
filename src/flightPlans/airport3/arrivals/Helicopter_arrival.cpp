/*
 * Supplies the constants for the helicopter's landing at gate 8; pad and touchdown hold the same
 * point, and no entry heading is given.
 */
#include "flightPlans/airport3/arrivals/Helicopter_arrival.h"

namespace airport3 {

const HelicopterArrival::Table Helicopter_arrival::table = {
    .airport = airportNumber,
    .name = "Helicopter_arrival",
    .entry = {707, 0},
    .entryHeading = std::nullopt,
    .pad = {340, 219},
    .touchdown = {340, 219},
    .heading = 0,
    .headingAssigned = 239,
    .countsLanding = true,
    .gate = 8,
};

}  // namespace airport3

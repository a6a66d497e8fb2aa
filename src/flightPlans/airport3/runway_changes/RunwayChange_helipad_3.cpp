/*
 * Supplies the constants for the helipad change: pad and set position coincide, and heading and
 * assigned heading are both 239.
 */
#include "flightPlans/airport3/runway_changes/RunwayChange_helipad_3.h"

const HelipadChange::Table RunwayChange_helipad_3::table = {
    .airport = airportNumber,
    .name = "RunwayChange_helipad_3",
    .padX = 340,
    .padY = 219,
    .setX = 340,
    .setY = 219,
    .heading = 239,
    .headingAssigned = 239,
    .booksArrival = false,
};

/*
 * Supplies HelipadChange's data; the set position is one pixel left of the pad, x 637.
 */
#include "flightPlans/airport2/runway_changes/RunwayChange_helipad_2.h"

const HelipadChange::Table RunwayChange_helipad_2::table = {
    .airport = airportNumber,
    .name = "RunwayChange_helipad_2",
    .padX = 638,
    .padY = 47,
    .setX = 637,
    .setY = 47,
    .heading = 61,
    .headingAssigned = 61,
    .booksArrival = true,
};

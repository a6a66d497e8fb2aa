/*
 * Supplies the HelipadChange values; the set position lies 8 left of and 7 above the pad point.
 */
#include "flightPlans/airport1/runway_changes/RunwayChange_helipad.h"

const HelipadChange::Table RunwayChange_helipad::table = {
    .airport = airportNumber,
    .name = "RunwayChange_helipad",
    .padX = 714,
    .padY = 448,
    .setX = 706,
    .setY = 441,
    .heading = 180,
    .headingAssigned = 180,
    .booksArrival = false,
};

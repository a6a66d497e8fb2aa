/*
 * Supplies the pad's constants; padX and padY are repeated in setX and setY, so move both pairs
 * together.
 */
#include "flightPlans/airport5/runway_changes/RunwayChange_helipad_5.h"

const HelipadChange::Table RunwayChange_helipad_5::table = {
    .airport = airportNumber,
    .name = "RunwayChange_helipad_5",
    .padX = 535,
    .padY = 664,
    .setX = 535,
    .setY = 664,
    .heading = std::nullopt,
    .headingAssigned = 41.4,
    .booksArrival = false,
};

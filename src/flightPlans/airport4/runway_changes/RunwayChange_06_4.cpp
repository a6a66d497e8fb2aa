/*
 * Sets up the change onto runway 06, whose bands come from the whole-degree course 63 while the
 * landing heading keeps the finer 63.1.
 */
#include "flightPlans/airport4/runway_changes/RunwayChange_06_4.h"

const RunwayChange::Table RunwayChange_06_4::table = {
    .airport = airportNumber,
    .name = "RunwayChange_06_4",
    .course = 63,
    .bands = RunwayChange::bandsAround(63),
    .firstBedpost = {200, 505, "bedpost_west"},
    .secondBedpost = {405, 685, "bedpost_east"},
    .capture = {531, 523, "threshold"},
    .target = "Runway_06_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 63.1,
};

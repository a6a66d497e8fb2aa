/*
 * Supplies the landing geometry for course 68; both bedposts lie about 280 from the threshold.
 */
#include "flightPlans/airport5/runway_changes/RunwayChange_29_5.h"

// The course is written twice, so change it in bandsAround as well.
const RunwayChange::Table RunwayChange_29_5::table = {
    .airport = airportNumber,
    .name = "RunwayChange_29_5",
    .course = 68,
    .bands = RunwayChange::bandsAround(68),
    .firstBedpost = {0, 577, "bedpost_west"},
    .secondBedpost = {91, 808, "bedpost_east"},
    .capture = {276, 598, "threshold"},
    .target = "Runway_29_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = std::nullopt,
    .landingHeading = 67.4,
};

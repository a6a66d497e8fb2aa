/*
 * Supplies the landing geometry for course 278; both bedposts lie about 415 from the threshold.
 */
#include "flightPlans/airport5/runway_changes/RunwayChange_28_5.h"

// The bands are built from their own copy of the course, so the two numbers must change together.
const RunwayChange::Table RunwayChange_28_5::table = {
    .airport = airportNumber,
    .name = "RunwayChange_28_5",
    .course = 278,
    .bands = RunwayChange::bandsAround(278),
    .firstBedpost = {941, 91, "bedpost_west"},
    .secondBedpost = {887, 445, "bedpost_east"},
    .capture = {543, 215, "threshold"},
    .target = "Runway_28_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = std::nullopt,
    .landingHeading = 278.4,
};

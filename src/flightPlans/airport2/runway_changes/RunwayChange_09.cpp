/*
 * Supplies the data RunwayChange works from; the course 90 stands in course, bands and
 * landingHeading, so a change to one must reach the others.
 */
#include "flightPlans/airport2/runway_changes/RunwayChange_09.h"

const RunwayChange::Table RunwayChange_09::table = {
    .airport = airportNumber,
    .name = "RunwayChange_09",
    .course = 90,
    .bands = RunwayChange::bandsAround(90),
    .firstBedpost = {160, 281, "bedpost_west"},
    .secondBedpost = {160, 0, "bedpost_east"},
    .capture = {471, 101, "threshold"},
    .target = "Runway_09_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 90,
};

/*
 * Supplies the data RunwayChange works from; the course 330 stands in course, bands and
 * landingHeading, so a change to one must reach the others.
 */
#include "flightPlans/airport2/runway_changes/RunwayChange_33.h"

const RunwayChange::Table RunwayChange_33::table = {
    .airport = airportNumber,
    .name = "RunwayChange_33",
    .course = 330,
    .bands = RunwayChange::bandsAround(330),
    .firstBedpost = {599, 693, "bedpost_west"},
    .secondBedpost = {865, 607, "bedpost_east"},
    .capture = {603, 451, "threshold"},
    .target = "Runway_33_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 330,
};

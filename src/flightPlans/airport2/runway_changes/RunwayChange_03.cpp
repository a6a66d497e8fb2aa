/*
 * Supplies the data RunwayChange works from; the course 30 stands in course, bands and
 * landingHeading, so a change to one must reach the others.
 */
#include "flightPlans/airport2/runway_changes/RunwayChange_03.h"

const RunwayChange::Table RunwayChange_03::table = {
    .airport = airportNumber,
    .name = "RunwayChange_03",
    .course = 30,
    .bands = RunwayChange::bandsAround(30),
    .firstBedpost = {395, 612, "bedpost_west"},
    .secondBedpost = {679, 711, "bedpost_east"},
    .capture = {678, 449, "threshold"},
    .target = "Runway_03_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 30,
};

/*
 * Supplies the settings for joining runway 03. The course 30 appears three times, in course, bands
 * and landingHeading, so the three change together.
 */
#include "flightPlans/airport3/runway_changes/RunwayChange_03_3.h"

const RunwayChange::Table RunwayChange_03_3::table = {
    .airport = airportNumber,
    .name = "RunwayChange_03_3",
    .course = 30,
    .bands = RunwayChange::bandsAround(30),
    .firstBedpost = {77, 540, "bedpost_west"},
    .secondBedpost = {301, 649, "bedpost_east"},
    .capture = {316, 379, "threshold"},
    .target = "Runway_03_arrival_3",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 30,
};

/*
 * Describes the change onto runway 18 for RunwayChange; the course runs along y, so x alone is
 * set, to 558, midway between bedposts 462 and 654.
 */
#include "flightPlans/airport1/runway_changes/RunwayChange_18.h"

const RunwayChange::Table RunwayChange_18::table = {
    .airport = airportNumber,
    .name = "RunwayChange_18",
    .course = 180,
    .bands = RunwayChange::bandsAround(180),
    .firstBedpost = {462, 0, "bedpost_west"},
    .secondBedpost = {654, 0, "bedpost_east"},
    .capture = {558, 228, "threshold"},
    .target = "Runway_18_arrival",
    .setX = 558,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 180,
};

/*
 * Supplies the settings for joining runway 27. The capture point (587, 304) is also the touchdown
 * row of the target route, so moving one means moving the other.
 */
#include "flightPlans/airport3/runway_changes/RunwayChange_27_3.h"

const RunwayChange::Table RunwayChange_27_3::table = {
    .airport = airportNumber,
    .name = "RunwayChange_27_3",
    .course = 270,
    .bands = RunwayChange::bandsAround(270),
    .firstBedpost = {855, 172, "bedpost_west"},
    .secondBedpost = {855, 433, "bedpost_east"},
    .capture = {587, 304, "threshold"},
    .target = "Runway_27_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 270,
};

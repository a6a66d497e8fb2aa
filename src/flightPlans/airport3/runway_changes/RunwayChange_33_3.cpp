/*
 * Supplies the settings for joining runway 33. The capture point equals the x and y of the target
 * route's touchdown row, not that row's separate fix point.
 */
#include "flightPlans/airport3/runway_changes/RunwayChange_33_3.h"

const RunwayChange::Table RunwayChange_33_3::table = {
    .airport = airportNumber,
    .name = "RunwayChange_33_3",
    .course = 330,
    .bands = RunwayChange::bandsAround(330),
    .firstBedpost = {545, 613, "bedpost_west"},
    .secondBedpost = {762, 527, "bedpost_east"},
    .capture = {544, 381, "threshold"},
    .target = "Runway_33_arrival_3",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 330,
};

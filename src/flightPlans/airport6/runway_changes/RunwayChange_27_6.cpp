/*
 * Supplies the RunwayChange data for runway 27: both bedposts stand at x 730, so course 270 leads
 * from them to the capture at x 426.
 */
#include "flightPlans/airport6/runway_changes/RunwayChange_27_6.h"

const RunwayChange::Table RunwayChange_27_6::table = {
    .airport = airportNumber,
    .name = "RunwayChange_27_6",
    .course = 270,
    .bands = RunwayChange::bandsAround(270),
    .firstBedpost = {730, 0, "bedpost_west"},
    .secondBedpost = {730, 330, "bedpost_east"},
    .capture = {426, 161, "threshold"},
    .target = "Runway_27_arrival_6",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 270,
};

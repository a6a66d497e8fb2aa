/*
 * Describes the change onto runway 10 as data: course 93 yields the bands, the landing heading is
 * 93.3, and setX and setY stay empty.
 */
#include "flightPlans/airport4/runway_changes/RunwayChange_10_4.h"

const RunwayChange::Table RunwayChange_10_4::table = {
    .airport = airportNumber,
    .name = "RunwayChange_10_4",
    .course = 93,
    .bands = RunwayChange::bandsAround(93),
    .firstBedpost = {176, 334, "bedpost_west"},
    .secondBedpost = {199, 109, "bedpost_east"},
    .capture = {470, 241, "threshold"},
    .target = "Runway_10_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 93.3,
};

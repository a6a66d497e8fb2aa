/*
 * Supplies the RunwayChange data for runway 34, with one band replaced because it spans north.
 */
#include "flightPlans/airport6/runway_changes/RunwayChange_34_6.h"

const RunwayChange::Table RunwayChange_34_6::table = {
    .airport = airportNumber,
    .name = "RunwayChange_34_6",
    .course = 340,
    .bands =
        [] {
          auto b = RunwayChange::bandsAround(340);
          // The lower bound exceeds the upper because the band wraps through 360: 358 and 5 belong
          // to it, 10 does not.
          b[4] = {355, 10, true, 25, true, true};  // 355 <= B or B < 10
          return b;
        }(),
    .firstBedpost = {241, 627, "bedpost_west"},
    .secondBedpost = {494, 570, "bedpost_east"},
    .capture = {277, 377, "threshold"},
    .target = "Runway_34_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 50,
    .landingHeading = 340.4,
};

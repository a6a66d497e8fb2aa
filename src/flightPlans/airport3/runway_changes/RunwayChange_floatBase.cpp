/*
 * Supplies the settings for joining the water lane; the speed target 40 matches the landing roll
 * of FloatPlane_arrival.
 */
#include "flightPlans/airport3/runway_changes/RunwayChange_floatBase.h"

const RunwayChange::Table RunwayChange_floatBase::table = {
    .airport = airportNumber,
    .name = "RunwayChange_floatBase",
    .course = 15,
    .bands =
        [] {
          auto b = RunwayChange::bandsAround(15);
          // Only band 0 is replaced. Its lower bound lies 30 below the course, wrapped past north:
          // 15 - 30 + 360 = 345.
          b[0] = {345, 360, false, 330, true};  // written on the 1 to 360 scale
          return b;
        }(),
    .firstBedpost = {10, 381, "bedpost_west"},
    .secondBedpost = {158, 409, "bedpost_east"},
    .capture = {129, 238, "threshold"},
    .target = "FloatPlane_arrival",
    .setX = std::nullopt,
    .setY = std::nullopt,
    .speedTarget = 40,
    .landingHeading = 15,
};

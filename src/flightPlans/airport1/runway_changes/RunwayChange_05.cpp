/*
 * Describes the change onto runway 05 for RunwayChange; the slanted course needs both setX and
 * setY to place an aircraft on the centreline.
 */
#include "flightPlans/airport1/runway_changes/RunwayChange_05.h"

const RunwayChange::Table RunwayChange_05::table = {
    .airport = airportNumber,
    .name = "RunwayChange_05",
    .course = 51,
    .bands = RunwayChange::bandsAround(51),
    .firstBedpost = {192, 627, "bedpost_west"},
    .secondBedpost = {319, 758, "bedpost_east"},
    .capture = {400, 574, "threshold"},
    .target = "Runway_05_arrival",
    .setX = 390.4,
    .setY = 581.9,
    .speedTarget = 60,
    .landingHeading = 51,
};

/*
 * Describes the change onto runway 27L for RunwayChange; the course runs along x, so y alone is
 * set, to 352, midway between bedposts 255 and 449.
 */
#include "flightPlans/airport1/runway_changes/RunwayChange_27L.h"

const RunwayChange::Table RunwayChange_27L::table = {
    .airport = airportNumber,
    .name = "RunwayChange_27L",
    .course = 270,
    .bands = RunwayChange::bandsAround(270),
    .firstBedpost = {950, 255, "bedpost_north"},
    .secondBedpost = {950, 449, "bedpost_south"},
    .capture = {679, 352, "threshold"},
    .target = "Runway_27L_arrival",
    .setX = std::nullopt,
    .setY = 352,
    .speedTarget = 50,
    .landingHeading = 270,
};

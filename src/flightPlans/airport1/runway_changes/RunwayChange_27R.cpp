/*
 * Describes the change onto runway 27R for RunwayChange; y alone is set, to 308, midway between
 * bedposts 211 and 405 and 44 north of 27L.
 */
#include "flightPlans/airport1/runway_changes/RunwayChange_27R.h"

const RunwayChange::Table RunwayChange_27R::table = {
    .airport = airportNumber,
    .name = "RunwayChange_27R",
    .course = 270,
    .bands = RunwayChange::bandsAround(270),
    .firstBedpost = {950, 211, "bedpost_north"},
    .secondBedpost = {950, 405, "bedpost_south"},
    .capture = {679, 308, "threshold"},
    .target = "Runway_27R_arrival",
    .setX = std::nullopt,
    .setY = 308,
    .speedTarget = 50,
    .landingHeading = 270,
};

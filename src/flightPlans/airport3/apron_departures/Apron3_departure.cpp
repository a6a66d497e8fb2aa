/*
 * Supplies the data for the taxi from gates 5 to 7 to runway 33. The rows stand in route order:
 * three pushback points along y 348, two turns, the hold line at x 521 and, 3 further on, the
 * handover to Runway_33_departure, which is named by string.
 */
#include "flightPlans/airport3/apron_departures/Apron3_departure.h"

namespace airport3 {

// Each pushback row lists the waypoints after it on the apron: wpt5 names wpt6 and wpt7, wpt6
// names wpt7, wpt7 none. Renaming a point means editing these lists too.
const ApronDeparture::Table Apron3_departure::table = {
    .airport = airportNumber,
    .name = "Apron3_departure",
    .stand = {.panelText = "RUNWAY 33",
              .readBack = "33",
              .taxiHeading = 90,
              .freedByTurn = {5, 6, 7},
              .slot = 2,
              .pushbackSpeed = 20,
              .afterPause = taxi()},
    .rows = {pushbackPoint({.x = 412, .y = 348, .name = "wpt5"}, {"wpt6", "wpt7"}, {}, 5),
             pushbackPoint({.x = 454, .y = 348, .name = "wpt6"}, {"wpt7"}, {}, 6),
             pushbackPoint({.x = 479, .y = 348, .name = "wpt7"}, {}, {}, 7),
             turnPoint({.x = 497, .y = 358, .name = "wpt8"}, 150),
             turnPoint({.x = 508, .y = 389, .name = "wpt9"}, 90),
             holdLine({.x = 521, .y = 385, .name = "wpt10"}),
             handoverPoint({.x = 524, .y = 385, .name = "wpt11"}, "Runway_33_departure")},
};

}  // namespace airport3

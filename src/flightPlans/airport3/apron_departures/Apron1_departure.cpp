/*
 * Supplies ApronDeparture with three pushback points, a hold line and the handover to
 * Runway_27_departure. Each pushback point lists the ones after it: the first names wpt2 and wpt3,
 * the last none.
 */
#include "flightPlans/airport3/apron_departures/Apron1_departure.h"

namespace airport3 {

const ApronDeparture::Table Apron1_departure::table = {
    .airport = airportNumber,
    .name = "Apron1_departure",
    .stand = {.panelText = "RUNWAY 27",
              .readBack = "27",
              .taxiHeading = 150,
              .freedByTurn = {1, 2, 3},
              .slot = 1,
              .pushbackSpeed = 20,
              .afterPause = taxi()},
    .rows = {pushbackPoint({514, 208}, {"wpt2", "wpt3"}, {}, 1), pushbackPoint({530, 234}, {"wpt3"}, {}, 2),
             pushbackPoint({545, 261}, {}, {}, 3), holdLine({568, 283}),
             handoverPoint({570, 286}, "Runway_27_departure")},
};

}  // namespace airport3

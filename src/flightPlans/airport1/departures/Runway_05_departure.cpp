/*
 * Takes an aircraft from the hold line down to the end of runway 05, turns it during a pause and
 * sends it off.
 */
#include "flightPlans/airport1/departures/Runway_05_departure.h"

#include "general/Aircraft.h"

namespace airport1 {

// The way from (439, 549) to (389, 583) passes close to points 3 to 5, so they are disarmed until
// the aircraft has reached the turn.
const RunwayDeparture::Table Runway_05_departure::table = {
    .airport = airportNumber,
    .name = "Runway_05_departure",
    .rows = {{{.x = 439, .y = 549, .fixX = 429.1, .fixY = 541.3}, {heading(230), arm({3, 4, 5}, false)}},
             {{.x = 389, .y = 583, .fixX = 399, .fixY = 575},
              {set({.speed = 0, .speedAssigned = 0, .headingAssigned = 50.8}),
               [](Route& r) { static_cast<Runway_05_departure&>(r).pauseForTurn(); }, arm({3, 4, 5}, true)}},
             {{.x = 411, .y = 565, .fixX = 401.2, .fixY = 573.2}, {lineUp()}},
             {{.x = 414, .y = 562, .fixX = 404.2, .fixY = 570.8}, {takeOff()}},
             {{424, 553}, {roll()}},
             rotationRow(),
             worldBoxRow()},
    .runway = {.text = "RUNWAY 05",
               .lineUpImmediate = taxi(1.75),
               .startCleared = taxi(1.5),
               .startImmediate = taxi(2)},
};

void Runway_05_departure::pauseForTurn(double delay) {
  startTurnPause(delay, false);
}

// Row 2 set both speeds to 0; without this the aircraft would stay at the turn.
void Runway_05_departure::resumeMotionAfterTurn() {
  a->manipulateAircraft({.speed = a->taxiSpeed, .speedAssigned = a->taxiSpeed});
}

}  // namespace airport1

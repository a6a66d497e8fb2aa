/*
 * Takes the float plane from its dock into the air. The constructor lays out three waypoints and
 * two per-frame checks, then starts the loading timer, whose end calls requestTaxi. The waypoints
 * set speeds and headings, while rotationTest decides the lift-off from the speed alone.
 */
#include "flightPlans/airport3/departures/FloatPlane_departure.h"

#include "flightPlans/HelicopterDeparture.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"

namespace airport3 {

const FloatPlane_departure::Table FloatPlane_departure::table = {
    .name = "FloatPlane_departure",
    .runStart = {243, 198},
    .runSpeed = 40,
    .runHeading = 231,
    .runTurn = {122, 277},
    .takeoffHeading = 15,
    .accelerate = {132, 232},
    .takeoffSpeed = 80,
    .altitudeAssigned = 400,
    .climbAltitude = 500,
};

FloatPlane_departure::FloatPlane_departure(Aircraft& aircraft) : Route(aircraft, airportNumber, table.name) {
  const Table& t = table;
  point({t.runStart.x, t.runStart.y}, {spray("on"),
                                       set({.flightPhase = Phase::float_dep,
                                            .speedAssigned = t.runSpeed,
                                            .headingAssigned = t.runHeading,
                                            .altitudeAssigned = t.altitudeAssigned}),
                                       removeLoadingBar()});
  point({t.runTurn.x, t.runTurn.y},
        {set({.headingAssigned = t.takeoffHeading, .altitudeAssigned = t.altitudeAssigned})});
  // Up to here the assigned speed is the 40 of the run; this row raises it to 80.
  point({t.accelerate.x, t.accelerate.y},
        {set({.speedAssigned = t.takeoffSpeed, .altitudeAssigned = t.altitudeAssigned})});
  // The cast relies on the Route passed in being the one that registered this check.
  everyFrame({}, {[](Route& r) { static_cast<FloatPlane_departure&>(r).rotationTest(); }});
  everyFrame({}, {worldBoxTest()});

  a->panelInfoParameter = panelText;
  timer_testDelayBeforeDeparture = startOneShot(departureDelay, [this] { requestTaxi(); });
  a->addLoadingAnimation();
}

void FloatPlane_departure::requestTaxi() {
  HelicopterDeparture::requestToGo(*a);
}

// Once per flight (recycle clears `rotated`): it lifts off when its speed passes the
// rotation speed, wherever it is on its run.
void FloatPlane_departure::rotationTest() {
  // The comparison is strict, so at exactly the rotation speed the plane stays on the water.
  // Without the rotated flag the departure would be booked again on each later frame.
  if (a->speed <= a->rotationSpeed || a->rotated) return;
  a->rotated = true;
  a->manipulateAircraft({.flightPhase = Phase::climbout, .altitudeAssigned = table.climbAltitude});
  // These are the same kind of actions a waypoint holds, run directly because the moment depends
  // on speed and not on a position.
  run({book(Booking::departure), spray("off"), restack(Stack::top)});
}

}  // namespace airport3

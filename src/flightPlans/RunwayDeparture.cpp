/*
 * Supplies the actions and per-frame rows from which runway departure tables are put together. The
 * line-up, take-off and roll actions each read the route's Runway record when they run, so one
 * action serves runways with different speeds. The rotation test then ends the ground roll, using
 * the aircraft's rotated flag to act once per flight.
 */
#include "flightPlans/RunwayDeparture.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"

RunwayDeparture::RunwayDeparture(Aircraft& aircraft, const Table& table)
    : RunwayDeparture(aircraft, table.airport, table.name, table.runway) {
  // The delegated constructor has finished by now, so runway_ is filled before the rows are bound.
  bind(table.rows);
}

RunwayDeparture::RunwayDeparture(Aircraft& aircraft, int airport, std::string name, Runway runway)
    : Route(aircraft, airport, std::move(name)), runway_(std::move(runway)) {
  // Reads the member, since the parameter has been moved from.
  a->panelInfoParameter = runway_.text;
}

namespace {
const RunwayDeparture::Runway& runwayOf(const Route& r) {
  // The cast is unchecked: these actions may be bound only to a RunwayDeparture.
  return static_cast<const RunwayDeparture&>(r).runway();
}
}  // namespace

Route::Action RunwayDeparture::heading(double h) {
  return set({.headingAssigned = h});
}

Route::Action RunwayDeparture::lineUp() {
  return [](Route& r) {
    const Runway& w = runwayOf(r);
    // Line up stops the aircraft, an immediate clearance carries it on at lineUpImmediate (69
    // unless the table says otherwise), and another instruction leaves its speed alone.
    r.run({when(instructionIs(Instruction::line_up), {set({.speed = 0, .speedAssigned = 0})},
                {when(instructionIs(Instruction::cleared_immediate_takeoff),
                      {set({.speed = w.lineUpImmediate, .speedAssigned = w.lineUpImmediate})})})});
  };
}

Route::Action RunwayDeparture::takeOff() {
  return [](Route& r) {
    const Runway& w = runwayOf(r);
    if (r.a->instruction == Instruction::cleared_for_takeoff)
      r.run(
          {set({.flightPhase = Phase::takeoff_roll, .speed = w.startCleared, .speedAssigned = departure()})});
    else if (r.a->instruction == Instruction::cleared_immediate_takeoff)
      r.run({set(
          {.flightPhase = Phase::takeoff_roll, .speed = w.startImmediate, .speedAssigned = departure()})});
    r.a->startAircraftSound(Movement::departure);
  };
}

Route::Action RunwayDeparture::roll() {
  return [](Route& r) {
    if (runwayOf(r).rollSetsPhase)
      r.run({set({.flightPhase = Phase::takeoff_roll, .speedAssigned = departure()})});
    else
      r.run({set({.speedAssigned = departure()})});
  };
}

Route::Action RunwayDeparture::rotationTest() {
  return [](Route& r) {
    Aircraft& ac = *r.a;
    // Strictly greater: with a rotation speed of 130, 130 stays on the runway and 131 lifts off.
    if (!(ac.speed > ac.rotationSpeed) || ac.rotated) return;
    // The test runs every frame, so without this flag the departure would be booked again on each
    // one.
    ac.rotated = true;
    ac.manipulateAircraft({.flightPhase = Phase::climbout, .altitudeAssigned = 500});
    r.run({book(Booking::departure)});
    if (runwayOf(r).countsDepartures) r.run({departureCounter()});
  };
}

Route::Row RunwayDeparture::rotationRow() {
  return Row::everyFrame({}, {rotationTest()});
}

Route::Row RunwayDeparture::worldBoxRow() {
  return Row::everyFrame({}, {worldBoxTest()});
}

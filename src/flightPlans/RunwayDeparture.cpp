#include "flightPlans/RunwayDeparture.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"

RunwayDeparture::RunwayDeparture(Aircraft& aircraft, int airport, std::string name, Runway runway)
    : Route(aircraft, airport, std::move(name)), runway_(std::move(runway)) {
  a->panelInfoParameter = runway_.text;
}

Route::Action RunwayDeparture::heading(double h) {
  return set({.headingAssigned = h});
}

Route::Action RunwayDeparture::lineUp() const {
  return when(instructionIs(Instruction::line_up), {set({.speed = 0, .speedAssigned = 0})},
              {when(instructionIs(Instruction::cleared_immediate_takeoff),
                    {set({.speed = runway_.lineUpImmediate, .speedAssigned = runway_.lineUpImmediate})})});
}

Route::Action RunwayDeparture::takeOff() const {
  Action cleared =
      set({.flightPhase = Phase::takeoff_roll, .speed = runway_.startCleared, .speedAssigned = departure()});
  Action immediate = set(
      {.flightPhase = Phase::takeoff_roll, .speed = runway_.startImmediate, .speedAssigned = departure()});
  return [cleared, immediate](Route& r) {
    if (r.a->instruction == Instruction::cleared_for_takeoff)
      cleared(r);
    else if (r.a->instruction == Instruction::cleared_immediate_takeoff)
      immediate(r);
    r.a->startAircraftSound(Movement::departure);
  };
}

Route::Action RunwayDeparture::roll() const {
  if (runway_.rollSetsPhase) return set({.flightPhase = Phase::takeoff_roll, .speedAssigned = departure()});
  return set({.speedAssigned = departure()});
}

Route::Action RunwayDeparture::rotationTest() const {
  bool counts = runway_.countsDepartures;
  return [counts](Route& r) {
    Aircraft& ac = *r.a;
    if (!(ac.speed > ac.rotationSpeed) || ac.rotated) return;
    ac.rotated = true;
    ac.manipulateAircraft({.flightPhase = Phase::climbout, .altitudeAssigned = 500});
    r.run({book(Booking::departure)});
    if (counts) r.run({departureCounter()});
  };
}

void RunwayDeparture::rotationStep() {
  everyFrame({}, {rotationTest()});
}
void RunwayDeparture::worldBoxStep() {
  everyFrame({}, {worldBoxTest()});
}

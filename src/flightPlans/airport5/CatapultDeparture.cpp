/*
 * Runs a catapult take-off from a table of points plus two checks made every frame. The points
 * call the static actions here to stop, creep and launch the aircraft, while the per-frame checks
 * handle lift-off and leaving the world, whichever point the aircraft has reached.
 */
#include "flightPlans/airport5/CatapultDeparture.h"

#include "flightPlans/airport5/Carriers.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"

namespace airport5 {

CatapultDeparture::CatapultDeparture(Aircraft& aircraft, const Table& t)
    : RunwayDeparture(aircraft, t.airport, t.name, Runway{.text = t.panelText}), table_(&t) {
  bind(t.points);
  everyFrame({}, {liftOff()});
  everyFrame({}, {worldBoxTest()});
}

Route::Action CatapultDeparture::lineUpStop() {
  return set({.speed = 0, .speedAssigned = 0});
}

Route::Action CatapultDeparture::creep(std::optional<double> h) {
  Set s{.speed = 10, .speedAssigned = 10};
  if (h) s.headingAssigned = *h;
  return set(s);
}

Route::Action CatapultDeparture::shot() {
  // The clearance is read when the point is captured. Without one nothing is set, so an aircraft
  // creeping at 10 keeps that speed until runUp() raises its target.
  Action launch = set({.flightPhase = Phase::takeoff_roll, .speed = 90, .speedAssigned = departure()});
  return when(
      [](const Route& r) {
        return r.a->instruction == Instruction::cleared_for_takeoff ||
               r.a->instruction == Instruction::cleared_immediate_takeoff;
      },
      {launch});
}

Route::Action CatapultDeparture::runUp() {
  return [](Route& r) { r.run({set({.speedAssigned = departure()}), sound(Movement::departure)}); };
}

Route::Action CatapultDeparture::departureLift(int ship) {
  return [ship](Route& r) {
    if (Carriers* carriers = Carriers::of(*r.a)) carriers->animation_departureElevator(ship);
  };
}

Route::Action CatapultDeparture::liftOff() const {
  // Copied by value, so the stored action needs neither this object nor its table.
  const bool frees = table_->freesSpotAtLiftOff;
  const double climbTo = table_->climbTo;
  return [frees, climbTo](Route& r) {
    Aircraft& ac = *r.a;
    // Strictly above: at exactly the rotation speed the aircraft still waits. The rotated flag
    // lets the rest run, and so the booking be made, only once.
    if (!(ac.speed > ac.rotationSpeed) || ac.rotated) return;
    if (frees) r.run({freeShip1DepartureSpot()});
    ac.rotated = true;
    ac.manipulateAircraft({.flightPhase = Phase::climbout, .altitudeAssigned = climbTo});
    r.run({book(Booking::departure)});
  };
}

}  // namespace airport5

/*
 * Builds the actions from which the carrier arrival tables are made, and binds such a table to an
 * aircraft. The factories run when a table is built and return callables; the ship's light state
 * is read later, when the action runs. lights() decides the outcome: a green deck leads on to the
 * taxi-in, a red one to the splash.
 */
#include "flightPlans/airport5/CarrierArrival.h"

#include "flightPlans/airport5/Carriers.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/ShiftBook.h"

namespace airport5 {

CarrierArrival::CarrierArrival(Aircraft& aircraft, const Table& t)
    : Route(aircraft, t.airport, t.name), table_(&t) {
  bind(t.points);
  landingRunway(t.panelText, t.touchdownPoint);
}

Route::Action CarrierArrival::heading(double h) {
  return set({.headingAssigned = h});
}

Route::Action CarrierArrival::deckTouchdown() {
  return set({.flightPhase = Phase::landing_roll, .altitude = 0, .altitudeAssigned = 0});
}

Route::Action CarrierArrival::lights(int ship, std::vector<int> dark) {
  Action off = arm(std::move(dark), false);
  return [ship, off](Route& r) {
    Carriers* carriers = Carriers::of(*r.a);
    if (!carriers) return;
    bool green = ship == 1 ? carriers->largeShipLightsGreen : carriers->smallShipLightsGreen;
    // The flag was read before the toggle below flips it. On red, neither the timer nor the cable
    // is touched, so a missed landing doesn't lengthen the wait.
    if (!green) {
      off(r);
      return;
    }
    if (ship == 1)
      carriers->toggleLargeShipLights();
    else
      carriers->toggleSmallShipLights();
    carriers->animation_arrestorCable(ship);
  };
}

Route::Action CarrierArrival::speedTarget(double v) {
  return set({.speedAssigned = v});
}

Route::Action CarrierArrival::taxiIn(std::string deckRoute, double h) {
  Action next =
      handOver(std::move(deckRoute),
               {.flightPhase = Phase::taxi_in, .speed = 40, .speedAssigned = 40, .headingAssigned = h});
  return [next](Route& r) { r.run({book(Booking::arrival), next}); };
}

Route::Action CarrierArrival::splash(int ship) {
  return [ship](Route& r) {
    // Both pointers are fetched through the aircraft before recycle() gives it back to the pool;
    // nothing here reads it afterwards.
    Carriers* carriers = Carriers::of(*r.a);
    ShiftBook* book = r.a->book();
    r.a->recycle();
    if (carriers) carriers->splashAnimation(ship);
    if (book) book->adjustCount(Booking::crash);
  };
}

Route::Condition CarrierArrival::onTheWater() {
  return [](const Route& r) { return r.a->altitude == 0; };
}

}  // namespace airport5

#include "flightPlans/airport5/CarrierArrival.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"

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
    Level* l = r.a->level;
    if (!l) return;
    bool green = ship == 1 ? l->largeShipLightsGreen : l->smallShipLightsGreen;
    if (!green) {
      off(r);
      return;
    }
    if (ship == 1)
      l->toggleLargeShipLights();
    else
      l->toggleSmallShipLights();
    l->animation_arrestorCable(ship);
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
    Level* l = r.a->level;
    r.a->recycle();
    if (!l) return;
    l->splashAnimation(ship);
    l->book.adjustCount(Booking::crash);
  };
}

Route::Condition CarrierArrival::onTheWater() {
  return [](const Route& r) { return r.a->altitude == 0; };
}

}  // namespace airport5

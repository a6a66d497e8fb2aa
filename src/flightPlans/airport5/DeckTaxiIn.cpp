/*
 * Brings an aircraft across the deck and parks it on a lift spot. Points pause the motion for
 * turns and finally call park(); taxiSpeed links the two, since the end of a pause reads it to
 * choose the speed.
 */
#include "flightPlans/airport5/DeckTaxiIn.h"

#include "flightPlans/airport5/Carriers.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"

namespace airport5 {

DeckTaxiIn::DeckTaxiIn(Aircraft& aircraft, const Table& t)
    : ApronArrival(aircraft, t.airport, t.name, t.spots) {
  bind(t.points);
}

void DeckTaxiIn::resumeMotionAfterTurn() {
  a->manipulateAircraft({.speed = taxiSpeed, .speedAssigned = taxiSpeed});
}

Route::Action DeckTaxiIn::turnPause() {
  return [](Route& r) { static_cast<DeckTaxiIn&>(r).pauseForTurn(); };
}

Route::Action DeckTaxiIn::park(int ship, double spotHeading, bool startsLift) {
  return [ship, spotHeading, startsLift](Route& r) {
    // A turn pause begun at this spot has still to end, and resumeMotionAfterTurn() would
    // otherwise set the parked aircraft rolling at 40.
    static_cast<DeckTaxiIn&>(r).taxiSpeed = 0;
    Aircraft& ac = *r.a;
    if (Carriers* carriers = Carriers::of(ac)) {
      const LiftList& list = ship == 1 ? carriers->array_aircraftCarrier1_arrivalElevator
                                       : carriers->array_aircraftCarrier2_arrivalElevator;
      // Listed before the lift is started, so that the run finds this aircraft when it moves the
      // listed ones below the deck picture.
      if (list) list->push_back({ac.self<Aircraft>(), ac.flightNumber()});
      if (startsLift) carriers->animation_arrivalElevator(ship);
    }
    ac.fuel = 100;
    ac.manipulateAircraft(
        {.flightPhase = Phase::loading, .speed = 0, .speedAssigned = 0, .headingAssigned = spotHeading});
  };
}

}  // namespace airport5

/*
 * Releases a departure spot on ship 1 and decides whether the lift can run again.
 */
#include "flightPlans/airport5/DeckTable.h"

#include "flightPlans/airport5/Carriers.h"
#include "general/Aircraft.h"
#include "levels/GroundRegistry.h"

namespace airport5 {

Route::Action freeShip1DepartureSpot() {
  return [](Route& r) {
    GroundRegistry* ground = r.a->ground();
    if (!ground) return;
    if (r.a->gate == 6) *ground->gateTaken(6) = false;
    if (r.a->gate == 7) *ground->gateTaken(7) = false;
    // A run marks both spots taken, so both must be empty first: with 6 and 7 occupied, the first
    // aircraft to leave stops here and the second starts the lift.
    if (*ground->gateTaken(6) || *ground->gateTaken(7)) return;
    if (Carriers* carriers = Carriers::of(*r.a)) carriers->animation_departureElevator(1);
  };
}

}  // namespace airport5

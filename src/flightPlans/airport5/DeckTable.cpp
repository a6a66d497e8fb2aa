#include "flightPlans/airport5/DeckTable.h"

#include "general/Aircraft.h"
#include "levels/Level.h"

namespace airport5 {

Route::Action freeShip1DepartureSpot() {
  return [](Route& r) {
    Level* l = r.a->level;
    if (!l) return;
    if (r.a->gate == 6) *l->ground.gateTaken(6) = false;
    if (r.a->gate == 7) *l->ground.gateTaken(7) = false;
    if (!*l->ground.gateTaken(6) && !*l->ground.gateTaken(7)) l->animation_departureElevator(1);
  };
}

}  // namespace airport5

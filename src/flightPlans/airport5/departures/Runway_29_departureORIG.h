#pragma once
// Airport 5, ship 1, catapult 1 (from the gate-6 spot): west off the bow; the spot is
// freed at lift-off.
#include "flightPlans/airport5/CatapultDeparture.h"

namespace airport5 {

class Runway_29_departureORIG : public CatapultDeparture {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Runway_29_departureORIG(Aircraft& aircraft) : CatapultDeparture(aircraft, table) {}
};

}  // namespace airport5

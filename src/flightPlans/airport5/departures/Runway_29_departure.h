#pragma once
// Airport 5, ship 1, catapult 2 (from the gate-7 spot): west along the angled deck's edge
// off the bow.
#include "flightPlans/airport5/CatapultDeparture.h"

namespace airport5 {

class Runway_29_departure : public CatapultDeparture {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Runway_29_departure(Aircraft& aircraft) : CatapultDeparture(aircraft, table) {}
};

}  // namespace airport5

#pragma once
// Airport 5, ship 2, its one catapult: north-east off the bow; the shot point starts the
// ship's departure lift, cleared or not.
#include "flightPlans/airport5/CatapultDeparture.h"

namespace airport5 {

class Runway_30_departure : public CatapultDeparture {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Runway_30_departure(Aircraft& aircraft) : CatapultDeparture(aircraft, table) {}
};

}  // namespace airport5

#pragma once
// Airport 3, runway 33: on from gates 5 to 7, north-west; each lift-off is counted for
// the level.
#include "flightPlans/RunwayDeparture.h"

namespace airport3 {

class Runway_33_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 3;

  static const Table table;

  explicit Runway_33_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport3

#pragma once
// Airport 3, runway 03: on from gate 4, north-east; each lift-off is counted for the level.
#include "flightPlans/RunwayDeparture.h"

namespace airport3 {

class Runway_03_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 3;

  static const Table table;

  explicit Runway_03_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport3

#pragma once
// Airport 2: the runway change onto runway 09 (course 90); hands over to
// Runway_09_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_09 : public RunwayChange {
 public:
  static constexpr int airportNumber = 2;
  static const Table table;

  explicit RunwayChange_09(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

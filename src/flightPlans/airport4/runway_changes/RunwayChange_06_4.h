#pragma once
// Airport 4: the runway change onto runway 06 (course 63); hands over to
// Runway_06_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_06_4 : public RunwayChange {
 public:
  static constexpr int airportNumber = 4;
  static const Table table;

  explicit RunwayChange_06_4(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

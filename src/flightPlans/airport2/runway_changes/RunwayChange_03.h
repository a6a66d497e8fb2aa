#pragma once
// Airport 2: the runway change onto runway 03 (course 30); hands over to
// Runway_03_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_03 : public RunwayChange {
 public:
  static constexpr int airportNumber = 2;
  static const Table table;

  explicit RunwayChange_03(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

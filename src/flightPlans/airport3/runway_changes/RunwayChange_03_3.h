#pragma once
// Airport 3: the runway change onto runway 03 (course 30); hands over to
// Runway_03_arrival_3 at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_03_3 : public RunwayChange {
 public:
  static constexpr int airportNumber = 3;
  static const Table table;

  explicit RunwayChange_03_3(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

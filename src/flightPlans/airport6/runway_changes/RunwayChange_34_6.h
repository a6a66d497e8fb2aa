#pragma once
// Airport 6: the runway change onto runway 34 (course 340); hands over to
// Runway_34_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_34_6 : public RunwayChange {
 public:
  static constexpr int airportNumber = 6;
  static const Table table;

  explicit RunwayChange_34_6(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

#pragma once
// Airport 4: the runway change onto runway 10 (course 93); hands over to
// Runway_10_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_10_4 : public RunwayChange {
 public:
  static constexpr int airportNumber = 4;
  static const Table table;

  explicit RunwayChange_10_4(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

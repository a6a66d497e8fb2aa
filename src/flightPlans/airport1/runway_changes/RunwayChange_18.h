#pragma once
// Airport 1: the runway change onto runway 18 (course 180); hands over to
// Runway_18_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_18 : public RunwayChange {
 public:
  static constexpr int airportNumber = 1;
  static const Table table;

  explicit RunwayChange_18(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

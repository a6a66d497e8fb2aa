#pragma once
// Airport 1: the runway change onto runway 05 (course 51); hands over to
// Runway_05_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_05 : public RunwayChange {
 public:
  static constexpr int airportNumber = 1;
  static const Table table;

  explicit RunwayChange_05(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

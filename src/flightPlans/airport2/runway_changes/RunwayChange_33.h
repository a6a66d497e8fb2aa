#pragma once
// Airport 2: the runway change onto runway 33 (course 330); hands over to
// Runway_33_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_33 : public RunwayChange {
 public:
  static constexpr int airportNumber = 2;
  static const Table table;

  explicit RunwayChange_33(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

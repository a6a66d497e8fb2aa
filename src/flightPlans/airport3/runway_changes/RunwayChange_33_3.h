#pragma once
// Airport 3: the runway change onto runway 33 (course 330); hands over to
// Runway_33_arrival_3 at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_33_3 : public RunwayChange {
 public:
  static constexpr int airportNumber = 3;
  static const Table table;

  explicit RunwayChange_33_3(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

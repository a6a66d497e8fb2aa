#pragma once
// Airport 3: the runway change onto runway 27 (course 270); hands over to
// Runway_27_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_27_3 : public RunwayChange {
 public:
  static constexpr int airportNumber = 3;
  static const Table table;

  explicit RunwayChange_27_3(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

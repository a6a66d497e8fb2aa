#pragma once
// Airport 6: the runway change onto runway 27 (course 270); hands over to
// Runway_27_arrival_6 at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_27_6 : public RunwayChange {
 public:
  static constexpr int airportNumber = 6;
  static const Table table;

  explicit RunwayChange_27_6(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

#pragma once
// Airport 1: the runway change onto runway 27R (course 270); hands over to
// Runway_27R_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_27R : public RunwayChange {
 public:
  static constexpr int airportNumber = 1;
  static const Table table;

  explicit RunwayChange_27R(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

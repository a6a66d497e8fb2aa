#pragma once
// Airport 1: the runway change onto runway 27L (course 270); hands over to
// Runway_27L_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_27L : public RunwayChange {
 public:
  static constexpr int airportNumber = 1;
  static const Table table;

  explicit RunwayChange_27L(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

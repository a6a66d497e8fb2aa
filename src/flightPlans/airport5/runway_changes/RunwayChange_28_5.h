#pragma once
// Airport 5: the runway change onto the deck of ship 1 (course 278); hands over to
// Runway_28_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_28_5 : public RunwayChange {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit RunwayChange_28_5(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

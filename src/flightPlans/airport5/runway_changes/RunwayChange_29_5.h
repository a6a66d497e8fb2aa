#pragma once
// Airport 5: the runway change onto the deck of ship 2 (course 68); hands over to
// Runway_29_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_29_5 : public RunwayChange {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit RunwayChange_29_5(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

#pragma once
// Airport 3: the runway change onto the float base (the start of the water lane) (course 15); hands over to
// FloatPlane_arrival at its threshold.
#include "flightPlans/RunwayChange.h"

class RunwayChange_floatBase : public RunwayChange {
 public:
  static constexpr int airportNumber = 3;
  static const Table table;

  explicit RunwayChange_floatBase(Aircraft& aircraft) : RunwayChange(aircraft, table) {}
};

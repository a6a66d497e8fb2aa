#pragma once
// Airport 1: the helipad change; lands the helicopter on the pad at (714, 448) and
// hands it to the airport's Helicopter_departure.
#include "flightPlans/HelipadChange.h"

class RunwayChange_helipad : public HelipadChange {
 public:
  static constexpr int airportNumber = 1;
  static const Table table;

  explicit RunwayChange_helipad(Aircraft& aircraft) : HelipadChange(aircraft, table) {}
};

#pragma once
// Airport 2: the helipad change; lands the helicopter on the pad at (638, 47) and
// hands it to the airport's Helicopter_departure and books the arrival there.
#include "flightPlans/HelipadChange.h"

class RunwayChange_helipad_2 : public HelipadChange {
 public:
  static constexpr int airportNumber = 2;
  static const Table table;

  explicit RunwayChange_helipad_2(Aircraft& aircraft) : HelipadChange(aircraft, table) {}
};

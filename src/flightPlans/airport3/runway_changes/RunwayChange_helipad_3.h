#pragma once
// Airport 3: the helipad change; lands the helicopter on the pad at (340, 219) and
// hands it to the airport's Helicopter_departure.
#include "flightPlans/HelipadChange.h"

class RunwayChange_helipad_3 : public HelipadChange {
 public:
  static constexpr int airportNumber = 3;
  static const Table table;

  explicit RunwayChange_helipad_3(Aircraft& aircraft) : HelipadChange(aircraft, table) {}
};

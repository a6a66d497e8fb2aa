#pragma once
// Airport 5: the helipad change; lands the helicopter on the pad at (535, 664) and
// hands it to the airport's Helicopter_departure.
#include "flightPlans/HelipadChange.h"

class RunwayChange_helipad_5 : public HelipadChange {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit RunwayChange_helipad_5(Aircraft& aircraft) : HelipadChange(aircraft, table) {}
};

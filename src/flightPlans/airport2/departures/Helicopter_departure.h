#pragma once
// Airport 2: the helicopter loads on its pad, asks to go, lifts off at (650, 40) and climbs to 200 turning to
// 240.
#include "flightPlans/HelicopterDeparture.h"

namespace airport2 {

class Helicopter_departure : public HelicopterDeparture {
 public:
  static constexpr int airportNumber = 2;
  static const Table table;

  explicit Helicopter_departure(Aircraft& aircraft) : HelicopterDeparture(aircraft, table) {}
};

}  // namespace airport2

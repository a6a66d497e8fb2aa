#pragma once
// Airport 3: the helicopter loads on its pad, asks to go, lifts off at (317, 229) and climbs to 400 turning
// to 60.
#include "flightPlans/HelicopterDeparture.h"

namespace airport3 {

class Helicopter_departure : public HelicopterDeparture {
 public:
  static constexpr int airportNumber = 3;
  static const Table table;

  explicit Helicopter_departure(Aircraft& aircraft) : HelicopterDeparture(aircraft, table) {}
};

}  // namespace airport3

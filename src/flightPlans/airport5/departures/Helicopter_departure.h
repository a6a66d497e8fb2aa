#pragma once
// Airport 5: the helicopter loads on its pad, asks to go, faces 43 from its request on, lifts off at (547,
// 650) on that heading and climbs to 400, staying in its stacking place.
#include "flightPlans/HelicopterDeparture.h"

namespace airport5 {

class Helicopter_departure : public HelicopterDeparture {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Helicopter_departure(Aircraft& aircraft) : HelicopterDeparture(aircraft, table) {}
};

}  // namespace airport5

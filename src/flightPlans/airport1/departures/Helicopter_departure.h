#pragma once
// Airport 1: the helicopter loads on its pad, asks to go, lifts off at (705, 460) and climbs to 400 turning
// to 1.
#include "flightPlans/HelicopterDeparture.h"

namespace airport1 {

class Helicopter_departure : public HelicopterDeparture {
 public:
  static constexpr int airportNumber = 1;
  static const Table table;

  explicit Helicopter_departure(Aircraft& aircraft) : HelicopterDeparture(aircraft, table) {}
};

}  // namespace airport1

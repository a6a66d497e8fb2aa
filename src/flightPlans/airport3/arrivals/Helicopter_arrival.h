#pragma once
// Airport 3: the helicopter enters at (707, 0) and lands on the pad at (340, 219) pointing straight up, then
// turns in place to 239; the landing counts for the level.
#include "flightPlans/HelicopterArrival.h"

namespace airport3 {

class Helicopter_arrival : public HelicopterArrival {
 public:
  static constexpr int airportNumber = 3;
  static const Table table;

  explicit Helicopter_arrival(Aircraft& aircraft) : HelicopterArrival(aircraft, table) {}
};

}  // namespace airport3

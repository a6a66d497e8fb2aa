#pragma once
// Airport 2: the helicopter enters at (0, 416) and lands on the pad at (638, 47), facing 61.
#include "flightPlans/HelicopterArrival.h"

namespace airport2 {

class Helicopter_arrival : public HelicopterArrival {
 public:
  static constexpr int airportNumber = 2;
  static const Table table;

  explicit Helicopter_arrival(Aircraft& aircraft) : HelicopterArrival(aircraft, table) {}
};

}  // namespace airport2

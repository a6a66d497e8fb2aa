#pragma once
// Airport 5: the helicopter enters at (1024, 10) and lands on the pad at (535, 664), then turns in place from
// its approach heading to 41.4.
#include "flightPlans/HelicopterArrival.h"

namespace airport5 {

class Helicopter_arrival : public HelicopterArrival {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Helicopter_arrival(Aircraft& aircraft) : HelicopterArrival(aircraft, table) {}
};

}  // namespace airport5

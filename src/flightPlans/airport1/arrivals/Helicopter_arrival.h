#pragma once
// Airport 1: the helicopter enters at (900, 0) turned to 204 at once, lands on the pad at (706, 446) and is
// set 5 px north of it, facing 180.
#include "flightPlans/HelicopterArrival.h"

namespace airport1 {

class Helicopter_arrival : public HelicopterArrival {
 public:
  static constexpr int airportNumber = 1;
  static const Table table;

  explicit Helicopter_arrival(Aircraft& aircraft) : HelicopterArrival(aircraft, table) {}
};

}  // namespace airport1

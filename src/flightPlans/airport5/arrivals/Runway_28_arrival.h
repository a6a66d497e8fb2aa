#pragma once
// Airport 5, ship 1 (the large carrier): in from the north-west, a turn south past the
// stern, final westward onto the angled deck; caught on a green deck and handed to the
// deck taxi-in route, or off the bow into the sea on a red one.
#include "flightPlans/airport5/CarrierArrival.h"

namespace airport5 {

class Runway_28_arrival : public CarrierArrival {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Runway_28_arrival(Aircraft& aircraft) : CarrierArrival(aircraft, table) {}
};

}  // namespace airport5

#pragma once
// Airport 5, ship 2 (the small carrier): in from the south-east across the field, two
// turns round the west, final north-eastward onto the angled deck; caught on a green deck
// and handed to the deck taxi-in route, or off the bow into the sea on a red one.
#include "flightPlans/airport5/CarrierArrival.h"

namespace airport5 {

class Runway_29_arrival : public CarrierArrival {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Runway_29_arrival(Aircraft& aircraft) : CarrierArrival(aircraft, table) {}
};

}  // namespace airport5

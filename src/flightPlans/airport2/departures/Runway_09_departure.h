#pragma once
// Airport 2, runway 09: on from the north row, east.
#include "flightPlans/RunwayDeparture.h"

namespace airport2 {

class Runway_09_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 2;

  static const Table table;

  explicit Runway_09_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport2

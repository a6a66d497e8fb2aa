#pragma once
// Airport 6, runway 34: on from gates 1 and 2, north; fined while the runway is being
// cleared of snow.
#include "flightPlans/RunwayDeparture.h"

namespace airport6 {

class Runway_34_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 6;

  static const Table table;

  explicit Runway_34_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport6

#pragma once
// Airport 6, runway 27: on from gates 3 and 4, west; fined while the runway is being
// cleared of snow.
#include "flightPlans/RunwayDeparture.h"

namespace airport6 {

class Runway_27_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 6;

  static const Table table;

  explicit Runway_27_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport6

#pragma once
// Airport 2, runway 03: on from apron 2, north-east.
#include "flightPlans/RunwayDeparture.h"

namespace airport2 {

class Runway_03_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 2;

  static const Table table;

  explicit Runway_03_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport2

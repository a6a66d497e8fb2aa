#pragma once
// Airport 2, runway 33: on from apron 1, north-west.
#include "flightPlans/RunwayDeparture.h"

namespace airport2 {

class Runway_33_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 2;

  static const Table table;

  explicit Runway_33_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport2

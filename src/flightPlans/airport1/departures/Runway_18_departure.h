#pragma once
// Airport 1, runway 18: on from apron 1, south, then a turn to 200 after take-off.
#include "flightPlans/RunwayDeparture.h"

namespace airport1 {

class Runway_18_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Runway_18_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport1

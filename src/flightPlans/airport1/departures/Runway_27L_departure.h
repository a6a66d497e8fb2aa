#pragma once
// Airport 1, runway 27L: on from apron 2, west, then a turn to 180 after take-off.
#include "flightPlans/RunwayDeparture.h"

namespace airport1 {

class Runway_27L_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Runway_27L_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport1

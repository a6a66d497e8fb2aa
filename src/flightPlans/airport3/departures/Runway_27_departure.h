#pragma once
// Airport 3, runway 27: on from apron 1, west; each lift-off is counted for the level.
#include "flightPlans/RunwayDeparture.h"

namespace airport3 {

class Runway_27_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 3;

  static const Table table;

  explicit Runway_27_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport3

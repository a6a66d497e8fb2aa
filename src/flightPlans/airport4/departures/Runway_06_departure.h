#pragma once
// Airport 4, runway 06: on from gates 3 and 4, north-east; the roll point leaves the
// phase.
#include "flightPlans/RunwayDeparture.h"

namespace airport4 {

class Runway_06_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 4;

  static const Table table;

  explicit Runway_06_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport4

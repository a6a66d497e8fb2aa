#pragma once
// Airport 4, runway 10: on from gates 1 and 2, east; the roll point leaves the phase.
#include "flightPlans/RunwayDeparture.h"

namespace airport4 {

class Runway_10_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 4;

  static const Table table;

  explicit Runway_10_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}
};

}  // namespace airport4

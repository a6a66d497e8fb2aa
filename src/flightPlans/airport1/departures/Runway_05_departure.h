#pragma once
// Airport 1, runway 05: enters mid-runway, rolls down to its end, turns back in place
// for 3125 ms (at every speed factor) and takes off up the runway.
#include "flightPlans/RunwayDeparture.h"

namespace airport1 {

class Runway_05_departure : public RunwayDeparture {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Runway_05_departure(Aircraft& aircraft) : RunwayDeparture(aircraft, table) {}

  // The half turn in place at the runway's end; its end sets speed and target taxiSpeed.
  void pauseForTurn(double delay = 3125);
  void resumeMotionAfterTurn() override;
};

}  // namespace airport1

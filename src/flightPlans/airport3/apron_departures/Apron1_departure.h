#pragma once
// Airport 3, apron 1 (gates 1 to 3) to the hold line of runway 27; each pushback point
// turns only the aircraft of its own gate.
#include "flightPlans/ApronDeparture.h"

namespace airport3 {

class Apron1_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 3;

  static const Table table;

  Apron1_departure(Aircraft& aircraft, double delay = loadingTime, bool loadingAnimation = true)
      : ApronDeparture(aircraft, table, delay, loadingAnimation) {}
};

}  // namespace airport3

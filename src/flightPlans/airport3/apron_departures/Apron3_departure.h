#pragma once
// Airport 3, gates 5 to 7 to the hold line of runway 33; each pushback point turns only
// the aircraft of its own gate.
#include "flightPlans/ApronDeparture.h"

namespace airport3 {

class Apron3_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 3;

  static const Table table;

  Apron3_departure(Aircraft& aircraft, double delay = loadingTime, bool loadingAnimation = true)
      : ApronDeparture(aircraft, table, delay, loadingAnimation) {}
};

}  // namespace airport3

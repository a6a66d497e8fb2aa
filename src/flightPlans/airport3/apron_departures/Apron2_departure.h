#pragma once
// Airport 3, gate 4 to the hold line of runway 03.
#include "flightPlans/ApronDeparture.h"

namespace airport3 {

class Apron2_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 3;

  static const Table table;

  Apron2_departure(Aircraft& aircraft, double delay = loadingTime, bool loadingAnimation = true)
      : ApronDeparture(aircraft, table, delay, loadingAnimation) {}
};

}  // namespace airport3

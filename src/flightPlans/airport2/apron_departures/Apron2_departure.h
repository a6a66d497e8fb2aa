#pragma once
// Airport 2, apron 2 (gates 6 to 8) to the hold line of runway 03.
#include "flightPlans/ApronDeparture.h"

namespace airport2 {

class Apron2_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 2;

  static const Table table;

  explicit Apron2_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport2

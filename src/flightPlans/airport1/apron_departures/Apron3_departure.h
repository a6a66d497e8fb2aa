#pragma once
// Airport 1, apron 3 (gates 9 and 10) to the hold line of runway 05.
#include "flightPlans/ApronDeparture.h"

namespace airport1 {

class Apron3_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Apron3_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport1

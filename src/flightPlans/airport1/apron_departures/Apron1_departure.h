#pragma once
// Airport 1, apron 1 (gates 0 to 4) to the hold line of runway 18.
#include "flightPlans/ApronDeparture.h"

namespace airport1 {

class Apron1_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Apron1_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport1

#pragma once
// Airport 2, apron 1 (gates 1 to 3) to the hold line of runway 33.
#include "flightPlans/ApronDeparture.h"

namespace airport2 {

class Apron1_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 2;

  static const Table table;

  explicit Apron1_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport2

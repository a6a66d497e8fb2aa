#pragma once
// Airport 1, apron 2 (gates 5 to 8) to the hold line of runway 27L.
#include "flightPlans/ApronDeparture.h"

namespace airport1 {

class Apron2_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Apron2_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport1

#pragma once
// Airport 4, gates 3 and 4 to the hold line of runway 06.
#include "flightPlans/ApronDeparture.h"

namespace airport4 {

class Apron2_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 4;

  static const Table table;

  explicit Apron2_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport4

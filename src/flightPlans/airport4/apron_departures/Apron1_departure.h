#pragma once
// Airport 4, gates 1 and 2 to the hold line of runway 10.
#include "flightPlans/ApronDeparture.h"

namespace airport4 {

class Apron1_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 4;

  static const Table table;

  explicit Apron1_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport4

#pragma once
// Airport 2, the north row (gate 4 of apron 1, gate 5 of apron 2) to the hold line of
// runway 09; each gate wakes the waiting slot of its own apron.
#include "flightPlans/ApronDeparture.h"

namespace airport2 {

class Apron3_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 2;

  static const Table table;

  explicit Apron3_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport2

#pragma once
// Airport 1, apron 1: from the west end of runway 27R along the lane row at y 258 to
// gates 1, 2, 3, 4 and 0; gate 1 turns at the gate check point itself.
#include "flightPlans/ApronArrival.h"

namespace airport1 {

class Apron1_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Apron1_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport1

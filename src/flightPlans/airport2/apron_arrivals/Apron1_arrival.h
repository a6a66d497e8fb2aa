#pragma once
// Airport 2, apron 1: from runway 33 to gates 4, 3, 2 and 1 (gate 4 on the north row).
#include "flightPlans/ApronArrival.h"

namespace airport2 {

class Apron1_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 2;

  static const Table table;

  explicit Apron1_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport2

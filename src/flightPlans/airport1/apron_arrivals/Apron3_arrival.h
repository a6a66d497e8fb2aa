#pragma once
// Airport 1, apron 3: from runway 05 south-west to gates 9 and 10.
#include "flightPlans/ApronArrival.h"

namespace airport1 {

class Apron3_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Apron3_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport1

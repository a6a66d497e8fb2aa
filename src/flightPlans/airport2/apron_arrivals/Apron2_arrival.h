#pragma once
// Airport 2, apron 2: from runways 09 and 03 to gates 5, 6, 7 and 8 (gate 5 on the north
// row).
#include "flightPlans/ApronArrival.h"

namespace airport2 {

class Apron2_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 2;

  static const Table table;

  explicit Apron2_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport2

#pragma once
// Airport 1, apron 2: from runway 18 north along x 589 to gates 8, 7, 6 and 5; gate 8
// turns at the gate check point itself.
#include "flightPlans/ApronArrival.h"

namespace airport1 {

class Apron2_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 1;

  static const Table table;

  explicit Apron2_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport1

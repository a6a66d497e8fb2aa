#pragma once
// Airport 3, apron 2: from runway 27 east along y 339 to gates 4, 5, 6 and 7.
#include "flightPlans/ApronArrival.h"

namespace airport3 {

class Apron2_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 3;

  static const Table table;

  explicit Apron2_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport3

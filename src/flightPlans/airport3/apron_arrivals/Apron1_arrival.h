#pragma once
// Airport 3, apron 1: from runways 03 and 33 south-east to gates 1, 2 and 3.
#include "flightPlans/ApronArrival.h"

namespace airport3 {

class Apron1_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 3;

  static const Table table;

  explicit Apron1_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport3

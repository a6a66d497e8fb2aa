#pragma once
// Airport 6, the apron: from runways 34 and 27 south-east to gates 1, 2, 3 and 4 (the
// runway arrival has booked the arrival).
#include "flightPlans/ApronArrival.h"

namespace airport6 {

class Apron1_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 6;

  static const Table table;

  explicit Apron1_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport6

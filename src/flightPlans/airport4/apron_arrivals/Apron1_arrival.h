#pragma once
// Airport 4, the apron: from runways 10 and 06 west to gates 1, 2, 3 and 4 (the runway
// arrival has booked the arrival).
#include "flightPlans/ApronArrival.h"

namespace airport4 {

class Apron1_arrival : public ApronArrival {
 public:
  static constexpr int airportNumber = 4;

  static const Table table;

  explicit Apron1_arrival(Aircraft& aircraft) : ApronArrival(aircraft, table) {}
};

}  // namespace airport4

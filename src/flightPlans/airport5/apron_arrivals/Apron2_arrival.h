#pragma once
// Airport 5, ship 2: from the end of the landing deck to the one spot of the arrival
// lift (gate 3), which each aircraft starts as it parks.
#include "flightPlans/airport5/DeckTaxiIn.h"

namespace airport5 {

class Apron2_arrival : public DeckTaxiIn {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Apron2_arrival(Aircraft& aircraft) : DeckTaxiIn(aircraft, table) {}
};

}  // namespace airport5

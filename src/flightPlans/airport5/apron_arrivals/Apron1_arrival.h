#pragma once
// Airport 5, ship 1: from the end of the landing deck to the two spots of the arrival
// lift, gate 1 first; the gate-2 aircraft starts the lift.
#include "flightPlans/airport5/DeckTaxiIn.h"

namespace airport5 {

class Apron1_arrival : public DeckTaxiIn {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Apron1_arrival(Aircraft& aircraft) : DeckTaxiIn(aircraft, table) {}
};

}  // namespace airport5

#pragma once
// Airport 5, ship 1, the departure spot of gate 7: forward off the spot, across the deck
// aft to the hold line of catapult 2, freeing the spot on the way.
#include "flightPlans/airport5/CarrierDepartureTaxi.h"

namespace airport5 {

class Apron1_departure : public CarrierDepartureTaxi {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Apron1_departure(Aircraft& aircraft) : CarrierDepartureTaxi(aircraft, table) {}
};

}  // namespace airport5

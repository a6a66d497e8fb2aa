#pragma once
// Airport 5, ship 1, the departure spot of gate 6: forward off the spot, south to the
// hold line of catapult 1. The spot is freed at lift-off.
#include "flightPlans/airport5/CarrierDepartureTaxi.h"

namespace airport5 {

class Apron1_departureORIG : public CarrierDepartureTaxi {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Apron1_departureORIG(Aircraft& aircraft) : CarrierDepartureTaxi(aircraft, table) {}
};

}  // namespace airport5

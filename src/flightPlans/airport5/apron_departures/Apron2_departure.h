#pragma once
// Airport 5, ship 2, the departure spot of gate 8: a few metres forward to the hold line
// of the catapult, where the spot is freed.
#include "flightPlans/airport5/CarrierDepartureTaxi.h"

namespace airport5 {

class Apron2_departure : public CarrierDepartureTaxi {
 public:
  static constexpr int airportNumber = 5;
  static const Table table;

  explicit Apron2_departure(Aircraft& aircraft) : CarrierDepartureTaxi(aircraft, table) {}
};

}  // namespace airport5

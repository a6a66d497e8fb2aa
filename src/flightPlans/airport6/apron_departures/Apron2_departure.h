#pragma once
// Airport 6, gates 3 and 4 to runway 27; the lane turn point wakes only after the turn
// off the stand.
#include "flightPlans/ApronDeparture.h"

namespace airport6 {

class Apron2_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 6;

  static const Table table;

  explicit Apron2_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport6

#pragma once
// Airport 6, gates 1 and 2 to runway 34; the lane turn point wakes only after the turn
// off the stand.
#include "flightPlans/ApronDeparture.h"

namespace airport6 {

class Apron1_departure : public ApronDeparture {
 public:
  static constexpr int airportNumber = 6;

  static const Table table;

  explicit Apron1_departure(Aircraft& aircraft) : ApronDeparture(aircraft, table) {}
};

}  // namespace airport6

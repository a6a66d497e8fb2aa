#pragma once
// Airport 5, ship 2's arrival lift (gate 3), drawn mirrored: the parked aircraft goes down by (-3, +5) in 5
// steps.
#include "flightPlans/airport5/Elevator.h"

namespace airport5 {

class Elevator2_2 : public Elevator {
 public:
  static const Table table;

  explicit Elevator2_2(Carriers& carriers) : Elevator(carriers, table) {}
};

}  // namespace airport5

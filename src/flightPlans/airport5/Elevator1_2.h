#pragma once
// Airport 5, ship 1's arrival lift (gates 1 and 2): the parked aircraft go down by (-3, +5) in 5 steps.
#include "flightPlans/airport5/Elevator.h"

namespace airport5 {

class Elevator1_2 : public Elevator {
 public:
  static const Table table;

  explicit Elevator1_2(Carriers& carriers) : Elevator(carriers, table) {}
};

}  // namespace airport5

#pragma once
// Airport 5, ship 1's departure lift (gates 6 and 7): new departures rise by (+5.4, -18) in 18 steps.
#include "flightPlans/airport5/Elevator.h"

namespace airport5 {

class Elevator1_1 : public Elevator {
 public:
  static const Table table;

  explicit Elevator1_1(Carriers& carriers) : Elevator(carriers, table) {}
};

}  // namespace airport5

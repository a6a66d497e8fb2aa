#pragma once
// Airport 5, ship 2's departure lift (gate 8), drawn mirrored: a new departure rises by (+9, +10.8) in 18
// steps.
#include "flightPlans/airport5/Elevator.h"

namespace airport5 {

class Elevator2_1 : public Elevator {
 public:
  static const Table table;

  explicit Elevator2_1(Carriers& carriers) : Elevator(carriers, table) {}
};

}  // namespace airport5

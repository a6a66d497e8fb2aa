#pragma once
// Straight ahead and climb after the go-around command. An arrival that leaves the
// airspace is fined once per plan; beyond the world's edge the aircraft is recycled.
#include "flightPlans/FlightPlan.h"

class GoAround : public FlightPlan {
 public:
  explicit GoAround(Aircraft& aircraft) : FlightPlan(aircraft) {}
  void checkWaypoints() override;
  std::string routeName() const override { return "GoAround"; }

  bool active = true;  // the exit penalty has not been charged yet

 protected:
  // The exit of an arrival from the airspace: the career's popup and fine.
  virtual void exitPenalty();
};

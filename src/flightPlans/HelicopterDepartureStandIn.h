#pragma once
// Stand-in for the helicopter departure route until the helicopter routes are built: it
// shows the panel text "FROM HELIPAD", lets the helicopter load for 15000 ms on the pad,
// then books the departure and returns the slot to the pool, so that a helipad landing
// ends its flight. The registry marks it as a stand-in; the real route replaces it.
#include "flightPlans/FlightPlan.h"

class HelicopterDepartureStandIn : public FlightPlan {
 public:
  static constexpr double loadingMs = 15000;

  HelicopterDepartureStandIn(Aircraft& aircraft, int airport);

  std::string routeName() const override { return "Helicopter_departure"; }
  int airport() const { return airport_; }

 private:
  int airport_;
};

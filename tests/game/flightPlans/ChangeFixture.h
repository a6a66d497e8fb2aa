#pragma once
// A slot in a bare level (see RouteFixture) with the drop's installation of a runway or
// helipad change: the route built by its registry name, installed with phase
// "runway_change" and every other value unchanged.
#include <memory>
#include <string>

#include "flightPlans/HelipadChange.h"
#include "flightPlans/RunwayChange.h"
#include "game/flightPlans/RouteFixture.h"
#include "general/Livery.h"
#include "platform/core/Numbers.h"
#include "tools/Tools.h"

namespace runwaychanges_test {

class ChangeFixture : public flightplans_test::RouteFixture {
 protected:
  // An airborne aircraft of `livery` at (x, y) flying `heading` at its arrival speed.
  void airborne(int airport, double x, double y, double heading, const Livery& livery = Livery::B737_red,
                double altitude = 400) {
    makeSlot(airport);
    a->setAircraftType(livery);
    a->active = true;
    place(x, y, heading, a->arrivalSpeed, altitude);
  }

  // The drop: builds the route by name and installs it as the drop does.
  FlightPlan::Ptr drop(const std::string& route) {
    auto plan = createRoute(route, *a);
    EXPECT_TRUE(plan) << route;
    if (plan) a->manipulateAircraft({.flightPlan = plan, .flightPhase = "runway_change"});
    return plan;
  }

  std::shared_ptr<RunwayChange> dropRunway(const std::string& route) {
    auto r = std::dynamic_pointer_cast<RunwayChange>(drop(route));
    EXPECT_TRUE(r) << route;
    return r;
  }

  std::shared_ptr<HelipadChange> dropHelipad(const std::string& route) {
    auto r = std::dynamic_pointer_cast<HelipadChange>(drop(route));
    EXPECT_TRUE(r) << route;
    return r;
  }

  // Frames until the plan is no longer `plan` (or the slot is recycled); false if it
  // never changed within `maxFrames`.
  bool flyUntilHandedOver(const FlightPlan::Ptr& plan, int maxFrames = 24 * 300) {
    for (int i = 0; i < maxFrames; ++i) {
      if (!a->active || a->flightPlan != plan) return true;
      frame();
    }
    return !a->active || a->flightPlan != plan;
  }
};

}  // namespace runwaychanges_test

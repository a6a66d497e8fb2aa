#pragma once
#include "support/TestAssets.h"
// A lone aircraft slot on the headless platform, without a level: enough for the motion
// model, the setter and recycle. The slot is set up and parked as the level does it, then
// given a plan that only counts its calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flightPlans/FlightPlan.h"
#include "general/Aircraft.h"
#include "platform/core/Scope.h"
#include "platform/headless/HeadlessPlatform.h"

namespace aircraft_test {

// A plan that records what the aircraft calls on it.
class CountingPlan : public FlightPlan {
 public:
  explicit CountingPlan(Aircraft& a) : FlightPlan(a) {}
  void checkWaypoints() override {
    ++checks;
    if (onCheck) onCheck();
  }
  void remove() override { ++removes; }
  std::string routeName() const override { return "CountingPlan"; }
  int checks = 0;
  int removes = 0;
  std::function<void()> onCheck;
};

class AircraftFixture : public ::testing::Test {
 protected:
  AircraftFixture() {
    // Full-size pictures so that frame numbers are those of the real art.
    addAsset("LR35_red", 74);
    addAsset("B737_red", 74);
    addAsset("Shadow", 4);
    addAsset(Aircraft::explosionAsset, 50);
    addAsset(Aircraft::loadingBarAsset, 360);
    a = std::make_shared<Aircraft>(hp.platform());
    hp.stage().addChild(a);
    a->init(nullptr, levelScope);
    a->arrayPos = 3;
    a->recycle();
    plan = std::make_shared<CountingPlan>(*a);
    a->flightPlan = plan;
    a->active = true;
  }

  void addAsset(const std::string& name, int frames) {
    testing_support::ensureAsset(hp.catalog(), name, frames, 40);
  }

  // Places the aircraft in flight without the setter's extra turn step.
  void fly(double x, double y, double heading, double headingAssigned, double speed, double speedAssigned,
           double altitude) {
    a->posX = x;
    a->posY = y;
    a->heading = heading;
    a->headingAssigned = headingAssigned;
    a->speed = speed;
    a->speedAssigned = speedAssigned;
    a->altitude = altitude;
    a->altitudeAssigned = altitude;
  }

  platform::HeadlessPlatform hp;
  platform::Scope levelScope;
  std::shared_ptr<Aircraft> a;
  std::shared_ptr<CountingPlan> plan;
};

}  // namespace aircraft_test

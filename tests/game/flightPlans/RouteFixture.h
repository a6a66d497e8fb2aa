#pragma once
#include "support/TestAssets.h"
// One aircraft slot in a bare level of a given airport, on the headless platform. The
// level is made but not started (no pool, bar or timers), so a test drives the aircraft's
// frame steps itself and reads the level's salary, popup and alert.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "flightPlans/FlightPlan.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/headless/HeadlessPlatform.h"

namespace flightplans_test {

class RouteFixture : public ::testing::Test {
 protected:
  RouteFixture() {
    for (const char* name : {"LR35_red", "B737_red", "B747_white", "DH8_blue", "Tomcat", "Concorde", "Apache",
                             "FloatPlane_red", "SpaceShuttle", "C17"})
      addAsset(name, 74);
    addAsset("Shadow", 4);
    main = std::make_shared<Main>(hp.platform());
    useLevel(1);
  }

  // A level knows its airport from its construction: a new one (made by makeLevel) when
  // the airport changes.
  void useLevel(int airport) {
    if (level && level->airport() == airport) return;
    level = makeLevel(*main, airport);
  }
  std::function<std::shared_ptr<Level>(Main&, int)> makeLevel = [](Main& m, int airport) {
    return std::make_shared<Level>(m, airport);
  };

  // Makes the slot as the level does (init, then parked) at `airport` and double-speed
  // factor `ffwd`.
  void makeSlot(int airport, double ffwd = 1) {
    main->level = airport;
    useLevel(airport);
    level->ffwd = ffwd;
    a = std::make_shared<Aircraft>(hp.platform());
    level->addChild(a);
    a->init(level.get(), level->scope());
    a->arrayPos = 0;
    a->recycle();
  }

  // The spawn of an arrival: the named route of the slot's airport in phase "inbound",
  // speed 140, altitude 800 descending, then the livery.
  FlightPlan::Ptr spawn(const std::string& route, double x, double y, double heading,
                        const Livery& livery = Livery::B737_red, double altitude = 800) {
    auto plan = createRoute(route, *a);
    EXPECT_TRUE(plan) << route;
    a->active = true;
    a->manipulateAircraft(plan, "inbound", x, y, 140, 140, heading, heading, altitude, 0);
    a->setAircraftType(livery);
    return plan;
  }

  // Places the aircraft without the setter's turn step.
  void place(double x, double y, double heading, double speed, double altitude) {
    a->posX = x;
    a->posY = y;
    a->heading = a->headingAssigned = heading;
    a->speed = a->speedAssigned = speed;
    a->altitude = altitude;
    a->altitudeAssigned = altitude;
    a->setPicturePos(x, y - 0.05 * altitude);
  }

  // Runs n display frames as a shift does: the clock advances one frame (timers due by then
  // run first), then the aircraft moves.
  void frames(int n) {
    for (int i = 0; i < n && a->active; ++i) frame();
  }
  void frame() {
    hp.runFrames(1);
    if (a->active) a->moveAircraft();
  }

  void addAsset(const std::string& name, int frameCount) {
    testing_support::ensureAsset(hp.catalog(), name, frameCount, 40);
  }

  platform::HeadlessPlatform hp;
  std::shared_ptr<Main> main;
  std::shared_ptr<Level> level;
  std::shared_ptr<Aircraft> a;
};

}  // namespace flightplans_test

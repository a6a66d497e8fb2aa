#pragma once
// A running airport shift on the headless platform with its spawn timers stopped and its
// opening traffic returned to the pool, so that a test flies only its own aircraft. Records
// the level's bookings and the order in which the aircraft's routes capture their points.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flightPlans/Route.h"
#include "flightPlans/RouteRegistry.h"
#include "game/levels/LevelFixture.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "levels/Level1.h"
#include "levels/Level2.h"
#include "levels/Level3.h"
#include "levels/Level4.h"
#include "levels/Level6.h"
#include "platform/core/Scheduler.h"

namespace routes_test {

struct Booking {
  std::string kind;
  double amount;
};

class GroundFixture : public level_test::LevelFixture {
 protected:
  GroundFixture() { addAsset("LoadingBar", 360); }

  static constexpr double frameMs = 1000.0 / 24;

  // Starts the shift of `airport` at double-speed factor `ffwd`, quiet.
  void startShift(int airport, double ffwd = 1, std::shared_ptr<Level> made = nullptr) {
    main->level = airport;
    if (made) {
      level = made;
    } else {
      switch (airport) {
        case 1:
          level = std::make_shared<Level1>(*main);
          break;
        case 2:
          level = std::make_shared<Level2>(*main);
          break;
        case 3:
          level = std::make_shared<Level3>(*main);
          break;
        case 4:
          level = std::make_shared<Level4>(*main);
          break;
        default:
          level = std::make_shared<Level6>(*main);
          break;
      }
    }
    level->ffwd = ffwd;
    main->addChild(level);
    for (auto* t :
         {&level->primaryAircraft_timer, &level->specialActivity1_timer, &level->specialActivity2_timer})
      if (*t) (*t)->stop();
    for (auto& a : level->pool.aircraft)
      if (a->active) a->recycle();
    level->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      if (call == "adjustCount" && args.size() >= 2) bookings.push_back({args[0], std::stod(args[1])});
      if (call == "openPopup" && !args.empty()) popups.push_back(args[0]);
    };
  }

  // A spawn of the runway arrival `route` on its spawn line, as the airport's timers make it.
  std::shared_ptr<Aircraft> arrive(const std::string& route, double x, double y, double heading,
                                   const Livery& livery = Livery::B737_red) {
    for (auto& a : level->pool.aircraft) {
      if (a->active) continue;
      auto plan = createRoute(route, *a);
      EXPECT_TRUE(plan) << route;
      a->active = true;
      a->manipulateAircraft(plan, "inbound", x, y, 140, 140, heading, heading, 800, 0);
      a->setAircraftType(livery);
      level->setAircraftIndex(*a, "top");
      return a;
    }
    ADD_FAILURE() << "no free slot";
    return nullptr;
  }

  // Puts a free slot on `route` of the shift's airport as its builder does: the livery,
  // then one setter call with the plan, phase, position, heading and speed (altitude 0).
  std::shared_ptr<Aircraft> place(const std::string& route, const std::string& phase, double x, double y,
                                  double heading, double speed, int gate = 0, const RouteArgs& args = {}) {
    for (auto& a : level->pool.aircraft) {
      if (a->active) continue;
      a->active = true;
      a->visible = true;
      a->setAircraftType(Livery::B737_red);
      a->gate = gate;
      a->fuel = 100;
      auto plan = createRoute(route, *a, 0, args);
      EXPECT_TRUE(plan) << route;
      a->manipulateAircraft(plan, phase, x, y, speed, speed, heading, heading, 0, 0);
      return a;
    }
    ADD_FAILURE() << "no free slot";
    return nullptr;
  }
  // Runs `n` frames.
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // One frame; the player clears every aircraft that holds short of a runway to cross, and
  // the captures of `watched` are recorded.
  void frame() {
    hp.runFrames(1);
    ++frameCount;
    for (auto& a : level->pool.aircraft)
      if (a->active && a->instruction == "hold_short_of_a_runway" && a->speed == 0) a->cross_a_runway();
    record();
  }
  // Runs frames until `done` holds (true) or `limit` frames have run (false).
  template <class F>
  bool runUntil(F done, int limit = 6000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  // "Route.point" for every point of the watched aircraft's plan spent by a capture (the
  // aircraft lies at the point, or at its snap), in the order they were spent.
  void record() {
    if (!watched) return;
    // The plan of the last frame first: a point that hands over is spent by the old plan.
    if (lastPlan && lastPlan != watched->flightPlan) scan(*lastPlan);
    if (watched->flightPlan) scan(*watched->flightPlan);
    lastPlan = watched->flightPlan;
  }
  void scan(FlightPlan& plan) {
    auto* route = dynamic_cast<Route*>(&plan);
    if (!route) return;
    for (int n = 1; n <= route->waypointCount(); ++n) {
      auto p = route->waypoint(n);
      // Spent in this frame (a point can be disarmed and armed again by its route).
      auto was = wasActive.try_emplace(p, true).first;
      bool spent = was->second && !p->active;
      was->second = p->active;
      if (!spent) continue;
      bool near = std::fabs(watched->posX - p->x) <= 13 && std::fabs(watched->posY - p->y) <= 13;
      if (near) captures.push_back(route->routeName() + "." + p->name);
    }
  }
  // The position of `name` in the captures (-1 when absent).
  int captured(const std::string& name) const {
    for (size_t i = 0; i < captures.size(); ++i)
      if (captures[i] == name) return static_cast<int>(i);
    return -1;
  }
  int bookingsOf(const std::string& kind) const {
    int n = 0;
    for (const auto& b : bookings) n += b.kind == kind;
    return n;
  }
  std::string plan(const Aircraft& a) const { return a.flightPlan ? a.flightPlan->routeName() : ""; }
  double now() { return hp.platform().scheduler.now(); }

  std::shared_ptr<Level> level;
  std::shared_ptr<Aircraft> watched;
  std::shared_ptr<FlightPlan> lastPlan;
  std::vector<std::string> captures;
  std::map<Waypoint::Ptr, bool> wasActive;  // held, so no address is reused
  std::vector<Booking> bookings;
  std::vector<std::string> popups;
  int frameCount = 0;
};

}  // namespace routes_test

#pragma once
// A running level whose challenge hooks count their calls, with helpers that put two or
// more aircraft in play at chosen drawn positions, speeds, altitudes and headings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/levels/LevelFixture.h"
#include "general/Aircraft.h"
#include "levels/Level.h"

namespace conflict_test {

class HookLevel : public level_test::ProbeLevel {
 public:
  using ProbeLevel::ProbeLevel;
  int crashCounters = 0;
  int threeWays = 0;
  void crashCounter() override { ++crashCounters; }
  void threeWay() override { ++threeWays; }
};

// One aircraft of a case: ground position, altitude, speed and heading.
struct Craft {
  double x, y, altitude, speed, heading;
};

class ConflictFixture : public level_test::LevelFixture {
 protected:
  // The assigned heading every placed aircraft starts with, so that a wait's saved and
  // frozen headings can be told apart.
  static constexpr double kAssigned = 45;

  ConflictFixture() {
    addAsset(Aircraft::explosionAsset, Aircraft::explosionEndFrame);
    level = startLevel<HookLevel>();
    for (auto& a : level->pool.aircraft)
      if (a->active) a->recycle();
    hp.sound().clearRecords();
  }

  std::shared_ptr<Aircraft> put(int slot, const Craft& c) {
    auto a = fly(*level, slot, c.x, c.y, c.altitude, c.speed);
    a->heading = c.heading;
    a->headingAssigned = kAssigned;
    return a;
  }

  // Puts a slot in play as the wreck of an emergency crash (the aircraft crashed by
  // itself; nothing is booked).
  std::shared_ptr<Aircraft> wreck(int slot, const Craft& c) {
    auto a = put(slot, c);
    a->crash();
    a->crashed = true;
    return a;
  }

  struct Pair {
    std::shared_ptr<Aircraft> A, B;
  };
  // A (slot 2) taxis toward B (slot 7), which crosses in front of it; after one pass A
  // waits for B.
  Pair waitingPair() {
    Pair p{put(2, {300, 300, 0, 40, 90}), put(7, {320, 300, 0, 40, 180})};
    level->separation.run();
    EXPECT_TRUE(waitsFor(*p.A, *p.B));
    return p;
  }
  // A fast aircraft and a slow one meeting head-on, touching at once: the next pass
  // that reaches them is a collision.
  Pair collidingPair(int slotA, int slotB, double x, double y) {
    return {put(slotA, {x, y, 0, 140, 90}), put(slotB, {x + 15, y, 0, 40, 270})};
  }

  int crashSounds() {
    int n = 0;
    for (const auto& play : hp.sound().plays())
      if (play.name == "Crash") ++n;
    return n;
  }

  bool waitsFor(const Aircraft& waiter, const Aircraft& blocker) const {
    return waiter.stopForTraffic == blocker.arrayPos && waiter.givingWay;
  }
  static bool free(const Aircraft& a) { return a.stopForTraffic == -1 && !a.givingWay; }

  std::shared_ptr<HookLevel> level;
};

}  // namespace conflict_test

// The three test missiles and the heat seeker: flights, the one launch of the seeker, its
// target, its hit (never booked) and the cases where its target is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/flightPlans/airport4/RangeFixture.h"
#include "general/Aircraft.h"

using namespace range_test;

// Fires missiles from a TestRange and follows what comes of them. With awry set, the end of the
// third missile's flight launches a HeatSeeker; it chooses its target once, turns towards it each
// frame, and ends by making it explode or by leaving the level when that flight is gone. A closing
// popup follows five seconds after the launch in either case. Some tests go through this whole
// chain, others call HeatSeeker::launch or chooseTarget directly to place the aircraft first and
// leave the missiles out.
TEST_F(RangeFixture, MissilesFlySixtyFramesFromTheirSilosAndLeave) {
  const platform::Point silos[] = {{773, -42}, {836, -19}, {796, 0}};
  for (int silo = 1; silo <= 3; ++silo) range->shootMissile(silo);
  std::vector<std::shared_ptr<Missile>> fired;
  // The range itself remembers only the missile fired last, so all three are collected from the
  // level; these references also keep them readable after they leave.
  for (const auto& c : level->children())
    if (auto m = std::dynamic_pointer_cast<Missile>(c)) fired.push_back(m);
  ASSERT_EQ(fired.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fired[i]->x, silos[i].x);
    EXPECT_EQ(fired[i]->y, silos[i].y);
    EXPECT_TRUE(fired[i]->playing());
  }
  EXPECT_EQ(range->missile, fired[2]);
  // A missile starts on frame 1, so 58 frames bring it to 59, the last one on which it is still on
  // the level.
  hp.runFrames(58);
  for (const auto& m : fired) {
    EXPECT_EQ(m->currentFrame(), 59);
    EXPECT_TRUE(isOnLevel(*m));
  }
  hp.runFrames(1);  // frame 60: each leaves at the end of its own flight
  for (const auto& m : fired) {
    EXPECT_EQ(m->currentFrame(), 60);
    EXPECT_FALSE(m->playing());
    EXPECT_FALSE(isOnLevel(*m));
  }
  EXPECT_FALSE(range->missile);
  EXPECT_FALSE(range->heatSeeker);  // not awry: no seeker
  // The flight ends past the right edge of the field.
  EXPECT_GT(silos[0].x + Missile::pathPoint(Missile::flightFrames).x, 1024 + 20);
}

TEST_F(RangeFixture, OnlyTheEndOfTheThirdMissileLaunchesTheSeeker) {
  struct Case {
    const char* name;
    std::vector<int> secondsApart;  // when missiles 1, 2 and 3 are fired
  } cases[] = {{"one tick", {0, 0, 0}}, {"one a second", {0, 1, 2}}, {"1 and 2 together", {0, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new range for each case starts with awry unset and no pending closing message.
    range = std::make_unique<TestRange>(level->field, level->dialogs, level->pool);
    events.clear();
    int seekers = 0;
    double fired3 = 0;
    for (int silo = 1, t = 0; silo <= 3; ++silo) {
      while (t < c.secondsApart[silo - 1]) {
        hp.advance(1000);
        ++t;
      }
      // Flights last 59 frames, about 2.46 s, so even with one shot a second the first missile
      // ends after the third is fired at 2 s. Thus awry is set when each flight ends, and only the
      // third may act on it.
      if (silo == 3) {
        range->awry = true;
        fired3 = hp.scheduler().now();
      }
      range->shootMissile(silo);
    }
    std::shared_ptr<HeatSeeker> seen;
    double launchedAt = 0;
    for (int frame = 0; frame < 200; ++frame) {
      hp.runFrames(1);
      // seen keeps the last seeker alive, so a second one cannot reappear at the same address and
      // go uncounted.
      if (range->heatSeeker && range->heatSeeker != seen) {
        seen = range->heatSeeker;
        launchedAt = hp.scheduler().now();
        ++seekers;
      }
    }
    EXPECT_EQ(seekers, 1);
    EXPECT_EQ(onLevel<Missile>(), 0);
    // The third missile's flight is 59 frames after its firing.
    EXPECT_NEAR(launchedAt - fired3, 59 * 1000.0 / 24, 1000.0 / 24);
    // The 200 frames already cover the five seconds; waiting five more shows that the message is
    // not repeated.
    hp.advance(5000);
    auto popups = calls("openPopup");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].args[0], TestRange::closingMessage);
    EXPECT_EQ(popups[0].args[1], "supervisor_neutral");
    EXPECT_NEAR(popups[0].atMs - launchedAt, 5000, 1000.0 / 24);
    EXPECT_FALSE(range->interval1.pending());
  }
}

TEST_F(RangeFixture, TheSeekerTargetsTheWesternmostAircraftOnTheFieldOrSlotZero) {
  struct Put {
    int slot;
    double x, y;
  };
  struct Case {
    const char* name;
    std::vector<Put> inPlay;
    int target;
  } cases[] = {
      {"west of slot 0", {{0, 500, 300}, {2, 200, 300}, {5, 400, 100}}, 2},
      {"a tie: the lower slot", {{0, 500, 300}, {5, 200, 100}, {2, 200, 300}}, 2},
      {"field bounds included", {{0, 500, 300}, {3, 0, 700}}, 3},
      {"below the field", {{0, 500, 300}, {3, 100, 701}}, 0},
      {"left of the field", {{0, 500, 300}, {3, -1, 300}}, 0},
      {"none west of slot 0", {{0, 100, 300}, {3, 200, 300}}, 0},
      {"slot 0 parked idle at x 25", {{3, 200, 300}}, 0},
      {"west of the parked slot 0", {{3, 10, 300}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Recycling parks the aircraft; for slot 0 that is x 25, which still serves as the line to
    // beat: x 10 wins over it and x 200 does not.
    for (auto& a : level->pool.aircraft) a->recycle();
    for (const Put& p : c.inPlay) fly(*level, p.slot, p.x, p.y);
    EXPECT_EQ(HeatSeeker::chooseTarget(level->pool), level->pool.aircraft[c.target]);
  }
  // Inactive slots never replace the target, wherever they are parked.
  for (auto& a : level->pool.aircraft) a->recycle();
  fly(*level, 0, 500, 300);
  // At x 5 it lies inside the field and west of slot 0, so being inactive is the one thing that
  // rules it out.
  level->pool.aircraft[6]->posX = 5;
  level->pool.aircraft[6]->posY = 300;
  EXPECT_EQ(HeatSeeker::chooseTarget(level->pool), level->pool.aircraft[0]);
}

TEST_F(RangeFixture, TheSeekerHitsAStandingTargetWithoutBookingACrash) {
  auto target = fly(*level, 0, 300, 400);
  fly(*level, 1, 600, 300);  // further east: not the target
  const double mood = level->book.passengerMood;
  auto seeker = HeatSeeker::launch(level->field, level->pool);
  EXPECT_EQ(seeker->targetPlane, target);
  EXPECT_EQ(seeker->x, 800);
  EXPECT_EQ(seeker->y, -10);
  EXPECT_EQ(seeker->scaleX, 0.75);
  EXPECT_EQ(seeker->scaleY, 0.75);

  // Each frame it turns at the target and flies 20 pixels along the whole-degree bearing.
  hp.runFrames(1);
  // atan2(410, -500) is about 2.455, times 57.3 gives 140.7, plus 90 is 230.7, rounded to 231. The
  // rounded factors 57.3 and 0.0174 are repeated here since exact ones would differ by more than
  // EXPECT_DOUBLE_EQ accepts.
  const double bearing = std::floor(std::atan2(400 + 10, 300 - 800) * 57.3 + 90 + 0.5);  // 231
  EXPECT_EQ(seeker->heading, bearing);
  EXPECT_EQ(seeker->rotation, bearing);
  EXPECT_DOUBLE_EQ(seeker->x, 800 + std::cos(0.0174 * (bearing - 90)) * 20);
  EXPECT_DOUBLE_EQ(seeker->y, -10 + std::sin(0.0174 * (bearing - 90)) * 20);

  int frames = 1;
  while (isOnLevel(*seeker) && frames < 100) {
    hp.runFrames(1);
    ++frames;
  }
  // 30 frames cover 600 of the 646.6 pixels and leave 46.6; the 31st leaves 26.6, inside the limit
  // of 30.
  EXPECT_EQ(frames, 31);  // about 646 pixels at 20 a frame, hit within 30
  EXPECT_FALSE(seeker->moving());
  EXPECT_TRUE(target->exploding);
  EXPECT_TRUE(target->active);
  EXPECT_LT(std::fabs(target->pictureX() - seeker->x), 30);
  EXPECT_LT(std::fabs(target->pictureY() - seeker->y), 30);
  ASSERT_EQ(calls("crash").size(), 1u);
  EXPECT_EQ(calls("crash")[0].args, (std::vector<std::string>{"slot", "0"}));
  EXPECT_TRUE(calls("adjustCount").empty());
  EXPECT_EQ(level->book.crashes, 0);
  EXPECT_GE(level->book.passengerMood, mood);  // no crash's mood step
  EXPECT_EQ(plays("Crash"), 1);
  EXPECT_FALSE(level->pool.aircraft[1]->exploding);

  hp.runFrames(Aircraft::explosionEndFrame);  // the wreck goes back to the pool
  EXPECT_FALSE(target->active);
  EXPECT_EQ(level->book.crashes, 0);
}

TEST_F(RangeFixture, TheSeekerKeepsItsTargetWhenAnotherAircraftFliesFurtherWest) {
  auto target = fly(*level, 0, 300, 400);
  auto later = fly(*level, 2, 600, 200, 300, 140, "vectors");
  auto seeker = HeatSeeker::launch(level->field, level->pool);
  // Moved after the launch, so a seeker that chose anew each frame would turn to this one.
  later->posX = 50;  // now the westernmost
  while (isOnLevel(*seeker)) hp.runFrames(1);
  EXPECT_TRUE(target->exploding);
  EXPECT_FALSE(later->exploding);
}

TEST_F(RangeFixture, TheSeekerLeavesWithoutACrashWhenItsTargetIsGone) {
  struct Case {
    const char* name;
    std::function<void(Aircraft& target)> during;  // done after the first frame of the chase
    bool slot0Idle;
  } cases[] = {
      {"slot 0 idle at the launch", nullptr, true},
      {"the target leaves play", [](Aircraft& t) { t.recycle(); }, false},
      {"the slot flies a new flight",
       [](Aircraft& t) {
         // Same slot, active, at the same place: neither the flag nor the position tells this
         // flight from the one that was targeted.
         t.recycle();
         t.active = true;  // the same slot, spawned again where the seeker is heading
         t.posX = 300;
         t.posY = 400;
         t.setPicturePos(300, 400);
       },
       false},
      {"the target explodes in a collision", [](Aircraft& t) { t.crash(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& a : level->pool.aircraft) a->recycle();
    events.clear();
    if (!c.slot0Idle) fly(*level, 0, 300, 400);
    range = std::make_unique<TestRange>(level->field, level->dialogs, level->pool);
    range->awry = true;
    range->shootMissile(3);
    hp.runFrames(Missile::flightFrames - 1);
    auto seeker = range->heatSeeker;
    ASSERT_TRUE(seeker);
    const double launchedAt = hp.scheduler().now();
    auto& slot0 = *level->pool.aircraft[0];
    hp.runFrames(1);
    if (c.during) {
      ASSERT_TRUE(isOnLevel(*seeker));
      c.during(slot0);
      hp.runFrames(1);
    }
    EXPECT_FALSE(isOnLevel(*seeker));
    EXPECT_FALSE(seeker->moving());
    // Counted only now because t.crash() in the last case may already have reported a crash of its
    // own.
    const size_t crashesSeen = calls("crash").size();
    hp.runFrames(60);
    EXPECT_EQ(calls("crash").size(), crashesSeen);  // nothing crashed by the seeker
    EXPECT_EQ(level->book.crashes, 0);
    // 61 frames have run since the launch, or 62 where during was called, so this ends just past
    // the five seconds.
    hp.advance(5000 - 61 * 1000.0 / 24 + 1);
    auto popups = calls("openPopup");
    ASSERT_EQ(popups.size(), 1u);  // the closing message still comes, 5 s after the launch
    EXPECT_EQ(popups[0].args[0], TestRange::closingMessage);
    EXPECT_NEAR(popups[0].atMs - launchedAt, 5000, 1);
  }
}

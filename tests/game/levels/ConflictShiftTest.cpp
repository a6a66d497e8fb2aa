// Collisions in a running airport shift: real motion brings the pair together, the crash
// shows, is counted on the bar, and the airport ends the shift at its crash limit.
#include <gtest/gtest.h>

#include <memory>

#include "general/Aircraft.h"
#include "general/InfoBar.h"
#include "levels/Level.h"
#include "popups/Alert.h"
#include "support/GameHarness.h"

namespace {

// Runs the level through the full game harness but empties it first, so the only traffic is what
// headOn places and each crash counted comes from a pair the test chose.
class ConflictShift : public ::testing::Test {
 protected:
  ConflictShift() {
    h.start();
    h.startScreen("level1");
    level = h.screen<Level>();
    // A constructor cannot use the fatal assertions, so a missing level is left for each test to
    // check first.
    if (!level) return;
    // With these timers running, new arrivals could take the slots the tests use or fly into their
    // pairs.
    for (auto* t :
         {&level->primaryAircraft_timer, &level->specialActivity1_timer, &level->specialActivity2_timer})
      if (*t) (*t)->stop();
    for (auto& a : level->pool.aircraft)
      if (a->active) a->recycle();
  }

  // Two aircraft flying toward each other on the same line and level, `gap` px apart.
  std::pair<std::shared_ptr<Aircraft>, std::shared_ptr<Aircraft>> headOn(int slotA, int slotB, double y,
                                                                         double gap = 60) {
    auto A = level->pool.aircraft[slotA];
    auto B = level->pool.aircraft[slotB];
    A->active = B->active = true;
    A->visible = B->visible = true;
    // Drawn y is ground y less 0.05 of the altitude, so at 200 the extra 10 puts the picture on y
    // itself. Assigned values equal the current ones, which keeps both aircraft straight and level
    // until they meet.
    A->manipulateAircraft({.flightPhase = "vectors",
                           .posX = 400,
                           .posY = y + 10,
                           .speed = 140,
                           .speedAssigned = 140,
                           .heading = 90,
                           .headingAssigned = 90,
                           .altitude = 200,
                           .altitudeAssigned = 200});
    B->manipulateAircraft({.flightPhase = "vectors",
                           .posX = 400 + gap,
                           .posY = y + 10,
                           .speed = 140,
                           .speedAssigned = 140,
                           .heading = 270,
                           .headingAssigned = 270,
                           .altitude = 200,
                           .altitudeAssigned = 200});
    return {A, B};
  }

  // Declared before the level pointer, so the pointer is released first and the harness is
  // destroyed last.
  GameHarness h;
  std::shared_ptr<Level> level;
};

TEST_F(ConflictShift, ConvergingAircraftCollideAndTheirWrecksReturnToThePool) {
  ASSERT_TRUE(level);
  auto [A, B] = headOn(3, 4, 300);
  int frames = 0;
  // The gap is 26.68 px after 17 frames and 24.72 px after 18, so the 18th should bring the crash.
  // The cap turns a miss into a failed assertion instead of an endless loop.
  while (!A->crashed && frames < 100) {
    h.frames(1);
    ++frames;
  }
  ASSERT_TRUE(A->crashed && B->crashed);
  // 60 px closing at 2 x 0.98 px per frame; they touch below 25 px.
  EXPECT_NEAR(frames, 18, 1);
  EXPECT_EQ(level->book.crashes, 1);
  ASSERT_TRUE(level->bar.infoBar && level->bar.infoBar->crashesText);
  EXPECT_EQ(level->bar.infoBar->crashesText->text, "1");
  for (const auto& a : {A, B}) {
    ASSERT_TRUE(a->body);
    EXPECT_EQ(a->body->asset().name, Aircraft::explosionAsset);
    EXPECT_EQ(a->body->parent(), a.get());
    EXPECT_TRUE(a->body->playing());
  }
  int crashPlays = 0;
  for (const auto& play : h.headless().sound().plays()) crashPlays += play.name == "Crash" ? 1 : 0;
  EXPECT_EQ(crashPlays, 1);

  h.frames(Aircraft::explosionEndFrame);
  EXPECT_FALSE(A->active);
  EXPECT_FALSE(B->active);
  // Returning the wrecks to the pool does not take the crash off the book.
  EXPECT_EQ(level->book.crashes, 1);
}

TEST_F(ConflictShift, ThirdCollisionEndsTheShiftAfterFourSeconds) {
  ASSERT_TRUE(level);
  for (int n = 0; n < 3; ++n) {
    headOn(2 * n, 2 * n + 1, 150 + 150.0 * n);
    h.frames(30);
  }
  EXPECT_EQ(level->book.crashes, 3);
  h.advance(1000);  // the tick notices the limit
  // The limit has been seen by now, but the alert must wait for the delay.
  EXPECT_FALSE(level->dialogs.alert);
  h.advance(4000);
  ASSERT_TRUE(level->dialogs.alert);
  EXPECT_TRUE(level->paused);
}

}  // namespace

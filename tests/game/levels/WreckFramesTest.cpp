// The wreck between a crash and its return to the pool, frame by frame: where it is
// drawn, how long it stays, and what its end clears.
#include <gtest/gtest.h>

#include "game/levels/ConflictFixture.h"
#include "general/Aircraft.h"
#include "levels/Level.h"

using namespace conflict_test;

namespace {

using WreckFrames = ConflictFixture;

// The wreck rolls on at its speed and is drawn where the aircraft is drawn, but it turns
// no more and holds its altitude.
TEST_F(WreckFrames, WreckMovesOnWithoutTurningOrChangingAltitude) {
  auto a = put(4, {400, 300, 100, 140, 90});
  a->flightPhase = "vectors";
  a->altitudeAssigned = 500;
  a->headingAssigned = 180;
  a->speedAssigned = 160;
  a->crash();
  const double x = a->posX;
  hp.runFrames(10);
  ASSERT_TRUE(a->exploding);
  EXPECT_EQ(a->heading, 90);
  EXPECT_EQ(a->altitude, 100);
  EXPECT_GT(a->speed, 140);  // still accelerating toward its target
  EXPECT_GT(a->posX, x + 9.8);
  EXPECT_EQ(a->body->x, a->posX);
  EXPECT_EQ(a->body->y, a->posY - 0.05 * 100);
  EXPECT_EQ(a->pictureX(), a->posX);
}

// An aircraft waiting for a wreck stands through the explosion's 49 frames and is
// released in the frame in which the explosion reaches its frame 50.
TEST_F(WreckFrames, WaiterIsReleasedInTheFrameTheExplosionEnds) {
  auto W = wreck(7, {320, 300, 0, 0, 180});
  auto A = put(2, {300, 300, 0, 40, 90});
  level->separation.run();
  ASSERT_TRUE(waitsFor(*A, *W));
  hp.runFrames(Aircraft::explosionEndFrame - 2);
  EXPECT_EQ(W->body->currentFrame(), Aircraft::explosionEndFrame - 1);
  EXPECT_TRUE(W->active);
  EXPECT_TRUE(waitsFor(*A, *W));
  hp.runFrames(1);
  EXPECT_FALSE(W->active);
  EXPECT_TRUE(free(*A));
}

// The end of the explosion removes a shown loading bar and turns the spray off.
TEST_F(WreckFrames, EndOfTheExplosionRemovesTheLoadingBarAndTheSpray) {
  auto a = put(3, {400, 300, 0, 0, 90});
  a->gate = 1;
  a->addLoadingAnimation();
  a->toggleSpray("on");
  auto bar = a->loadingBar;
  ASSERT_TRUE(bar && a->loadingAnimationOn && a->oceanSprayOn);
  a->crash();
  a->crashed = true;
  hp.runFrames(Aircraft::explosionEndFrame - 1);
  EXPECT_FALSE(a->active);
  EXPECT_FALSE(a->loadingAnimationOn);
  EXPECT_EQ(a->loadingBar, nullptr);
  EXPECT_EQ(bar->parent(), nullptr);
  EXPECT_FALSE(a->oceanSprayOn);
  EXPECT_EQ(a->oceanSprayTimer, nullptr);
}

}  // namespace

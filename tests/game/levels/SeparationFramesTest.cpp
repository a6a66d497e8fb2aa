// Separation and collision over whole frames: real motion brings the pairs together, and
// each end of a wait, the explosion's three-way window and the crash's side effects are
// watched frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/levels/ConflictFixture.h"
#include "general/Aircraft.h"
#include "levels/Level.h"

using namespace conflict_test;

namespace {

double separation(const Aircraft& a, const Aircraft& b) {
  return std::hypot(b.pictureX() - a.pictureX(), b.pictureY() - a.pictureY());
}

class SeparationFrames : public ConflictFixture {
 protected:
  // Puts a slot in play flying straight on: the assigned heading is the heading.
  std::shared_ptr<Aircraft> straight(int slot, const Craft& c) {
    auto a = put(slot, c);
    a->headingAssigned = c.heading;
    return a;
  }
};

// Slow and exactly head-on on a vertical line: the bearings stay equal all the way, so
// nobody waits, and being slow they pass through each other without a collision.
TEST_F(SeparationFrames, SlowVerticalHeadOnPairPassesThroughEachOther) {
  auto A = straight(2, {300, 340, 0, 40, 360});  // below, heading up
  auto B = straight(7, {300, 300, 0, 40, 180});  // above, heading down
  bool touched = false;
  for (int f = 0; f < 250; ++f) {
    hp.runFrames(1);
    touched = touched || separation(*A, *B) < 25;
    ASSERT_TRUE(free(*A)) << "frame " << f;
    ASSERT_TRUE(free(*B)) << "frame " << f;
  }
  EXPECT_TRUE(touched);
  EXPECT_LT(A->posY, B->posY);  // they have crossed
  EXPECT_EQ(level->book.crashes, 0);
  EXPECT_FALSE(A->crashed || B->crashed);
}

// Slow and exactly head-on on a horizontal line: A waits (a = 0 < b), B rolls on through
// it, and A moves on once B is more than 29 px away on its other side.
TEST_F(SeparationFrames, SlowHorizontalHeadOnPairWaitsUntilTheOtherHasPassed) {
  auto A = straight(2, {300, 300, 0, 40, 90});
  auto B = straight(7, {320, 300, 0, 40, 270});
  hp.runFrames(1);
  ASSERT_TRUE(waitsFor(*A, *B));
  const double x = A->posX;
  int frames = 0;
  while (A->givingWay && frames < 400) {
    EXPECT_EQ(A->posX, x);
    EXPECT_TRUE(free(*B));
    hp.runFrames(1);
    ++frames;
  }
  ASSERT_TRUE(free(*A));
  EXPECT_LT(B->pictureX(), A->pictureX() - 29);  // B went through and on
  EXPECT_EQ(A->headingAssigned, 90);
  EXPECT_EQ(level->book.crashes, 0);
  hp.runFrames(1);
  EXPECT_GT(A->posX, x);
}

// A waiting aircraft keeps its speed: the one-second tick does not take the standing
// cost from it.
TEST_F(SeparationFrames, WaitingAircraftPaysNoStandingCost) {
  auto A = straight(2, {300, 300, 0, 40, 90});
  auto B = straight(7, {320, 300, 0, 10, 180});  // crawls away: A waits for seconds
  hp.runFrames(1);
  ASSERT_TRUE(waitsFor(*A, *B));
  hp.advance(3000);
  ASSERT_TRUE(waitsFor(*A, *B));
  EXPECT_EQ(A->speed, 40);
  EXPECT_EQ(A->cashBonus, Aircraft::bonus);
}

// continueTaxiing removes the aircraft waited for; the others that wait for that slot
// are not released by it, and no pass releases them while the slot is out of play.
TEST_F(SeparationFrames, ContinueTaxiingLeavesTheOtherWaitersOfTheRemovedAircraftWaiting) {
  auto blocker = put(7, {320, 300, 0, 0, 135});  // faces neither waiter
  auto first = put(2, {300, 300, 0, 40, 90});
  auto second = put(4, {320, 320, 0, 40, 360});
  level->separation.run();
  ASSERT_TRUE(waitsFor(*first, *blocker));
  ASSERT_TRUE(waitsFor(*second, *blocker));
  const double salary = level->book.salary;

  first->continueTaxiing();
  EXPECT_FALSE(blocker->active);
  EXPECT_TRUE(free(*first));
  EXPECT_EQ(first->headingAssigned, kAssigned);
  EXPECT_TRUE(waitsFor(*second, *blocker));

  hp.runFrames(5);
  EXPECT_TRUE(waitsFor(*second, *blocker));
  EXPECT_EQ(level->book.crashes, 0);  // removed without any booking
  EXPECT_EQ(level->book.salary, salary);
}

// The explosion runs on during a pause: the wreck returns to the pool and the aircraft
// waiting for it are released, though no pass runs.
TEST_F(SeparationFrames, WreckReturnsAndReleasesItsWaitersDuringAPause) {
  auto W = wreck(7, {320, 300, 0, 0, 180});
  auto A = put(2, {300, 300, 0, 40, 90});
  level->separation.run();
  ASSERT_TRUE(waitsFor(*A, *W));
  level->pause();
  hp.runFrames(Aircraft::explosionEndFrame);
  EXPECT_FALSE(W->active);
  EXPECT_TRUE(free(*A));
  EXPECT_EQ(A->headingAssigned, kAssigned);
  EXPECT_EQ(level->book.crashes, 0);
}

// A healthy aircraft meeting a wreck crashes once: while the two wrecks overlap no
// further crash, crash count or three-way crash follows.
TEST_F(SeparationFrames, HitOnAWreckIsCountedOnceWhileTheWrecksOverlap) {
  auto W = wreck(5, {500, 400, 0, 0, 90});
  hp.runFrames(10);
  auto H = straight(1, {470, 400, 0, 140, 90});
  int frames = 0;
  while (!H->crashed && frames < 40) {
    hp.runFrames(1);
    ++frames;
  }
  ASSERT_TRUE(H->crashed && H->exploding);
  for (int rest : {0, 10}) {  // H's wreck rolls on at 140 over the standing one
    hp.runFrames(rest);
    EXPECT_EQ(level->book.crashes, 1) << rest;
    EXPECT_EQ(level->threeWays, 1) << rest;
    EXPECT_EQ(level->crashCounters, 1) << rest;
    EXPECT_EQ(crashSounds(), 1) << rest;
  }
}

// A collision closes the open command panel of the aircraft that crashes and removes its
// heading needle.
TEST_F(SeparationFrames, CollisionClosesThePanelAndTheNeedleOfTheCrashingAircraft) {
  auto A = put(2, {300, 300, 0, 40, 90});
  auto B = put(7, {320, 300, 0, 120, 270});
  level->openPanel(*A);
  ASSERT_EQ(level->aPanelIsOpen, A->arrayPos);
  B->showNeedle();
  ASSERT_TRUE(B->needlePresent);
  level->separation.run();
  ASSERT_TRUE(A->crashed && B->crashed);
  EXPECT_EQ(level->aPanelIsOpen, -1);
  EXPECT_FALSE(level->panel);
  EXPECT_FALSE(B->needlePresent);
}

// Recycling the waiting aircraft itself ends its wait; the slot's next flight starts free.
TEST_F(SeparationFrames, TheWaitOfAnAircraftWhoseOwnSlotIsRecycledEndsWithIt) {
  auto [A, B] = waitingPair();
  A->headingAssigned = 200;
  A->recycle();
  EXPECT_TRUE(free(*A));
  put(2, {600, 500, 0, 40, 90});
  const double x = A->posX;
  hp.runFrames(1);
  EXPECT_GT(A->posX, x);
  EXPECT_TRUE(free(*A));
}

}  // namespace

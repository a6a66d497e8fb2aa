// Giving way over many frames: the wait freezes the aircraft, and each of its ends.
#include <gtest/gtest.h>

#include <cmath>

#include "game/levels/ConflictFixture.h"

using namespace conflict_test;

namespace {

double separation(const Aircraft& a, const Aircraft& b) {
  return std::hypot(b.pictureX() - a.pictureX(), b.pictureY() - a.pictureY());
}

}  // namespace

TEST_F(ConflictFixture, TaxiingAircraftWaitsUntilTheOtherIsMoreThan29Apart) {
  auto A = put(2, {300, 300, 0, 40, 90});
  auto B = put(7, {320, 300, 0, 40, 180});
  A->headingAssigned = 90;
  B->headingAssigned = 180;

  hp.runFrames(1);
  ASSERT_TRUE(waitsFor(*A, *B));
  const double x = A->posX, y = A->posY;
  A->headingAssigned = 200;  // a command during the wait is dropped at its end

  int frames = 0;
  double lastWaitingSeparation = 0;
  while (A->givingWay && frames < 200) {
    lastWaitingSeparation = separation(*A, *B);
    EXPECT_EQ(A->posX, x);  // stands, but keeps its speed
    EXPECT_EQ(A->posY, y);
    EXPECT_EQ(A->speed, 40);
    EXPECT_EQ(A->heading, 90);
    hp.runFrames(1);
    ++frames;
  }
  ASSERT_TRUE(free(*A)) << "still waiting after " << frames << " frames";
  EXPECT_LE(lastWaitingSeparation, 29);
  EXPECT_GT(separation(*A, *B), 29);
  EXPECT_EQ(A->headingAssigned, 90);
  EXPECT_EQ(A->posX, x);  // released after this frame's moves

  hp.runFrames(1);
  EXPECT_GT(A->posX, x);  // moves on again
  EXPECT_EQ(level->book.crashes, 0);
}

TEST_F(ConflictFixture, WaitEndsOnlyBeyondTheResumeDistance) {
  const struct {
    double apart;
    bool stillWaiting;
  } rows[] = {{25, true}, {27, true}, {29, true}, {29.0001, false}, {60, false}};
  for (const auto& r : rows) {
    auto [A, B] = waitingPair();
    ASSERT_TRUE(waitsFor(*A, *B));
    B->setPicturePos(300 + r.apart, 300);
    level->separation.run();
    EXPECT_EQ(A->givingWay, r.stillWaiting) << r.apart;
    EXPECT_EQ(A->stopForTraffic, r.stillWaiting ? 7 : -1) << r.apart;
    EXPECT_EQ(A->headingAssigned, r.stillWaiting ? 90 : kAssigned) << r.apart;
    A->recycle();
    B->recycle();
  }
}

TEST_F(ConflictFixture, OnlyTheAircraftWaitedForEndsTheWait) {
  auto A = put(2, {300, 300, 0, 40, 90});
  auto B = put(7, {320, 300, 0, 40, 180});
  auto C = put(9, {600, 300, 0, 40, 90});  // far from A, and moving
  level->separation.run();
  ASSERT_TRUE(waitsFor(*A, *B));
  level->separation.run();
  EXPECT_TRUE(waitsFor(*A, *B));
  EXPECT_TRUE(free(*C));
}

TEST_F(ConflictFixture, AircraftWaitingForEachOtherAreBothReleased) {
  // A already waits for B; now B, pointing at A, would wait for A too.
  auto A = put(2, {300, 300, 0, 40, 270});
  auto B = put(7, {320, 300, 0, 40, 270});
  A->stopForTraffic = 7;
  A->givingWay = true;
  A->headingAssignedBeforeGivingWay = 10;
  A->headingAssigned = 270;
  level->separation.run();
  EXPECT_TRUE(free(*A));
  EXPECT_TRUE(free(*B));
  EXPECT_EQ(A->headingAssigned, 10);
  EXPECT_EQ(B->headingAssigned, kAssigned);  // its own saved heading, taken this pass
}

TEST_F(ConflictFixture, AircraftAlreadyGivingWayElsewhereDoesNotStartASecondWait) {
  auto A = put(2, {300, 300, 0, 40, 90});
  auto B = put(7, {320, 300, 0, 40, 180});
  A->stopForTraffic = 30;  // waits for an aircraft out of play
  A->givingWay = true;
  level->separation.run();
  EXPECT_EQ(A->stopForTraffic, 30);
  EXPECT_TRUE(free(*B));  // b > a: B does not wait either
}

TEST_F(ConflictFixture, WaiterWhoseBlockerLeftTheFieldWaitsUntilTheSlotReturns) {
  auto [A, B] = waitingPair();
  ASSERT_TRUE(waitsFor(*A, *B));

  B->recycle();  // left the world: no pair with slot 7 is tested any more
  const double x = A->posX;
  hp.runFrames(100);
  EXPECT_TRUE(waitsFor(*A, *B));
  EXPECT_EQ(A->posX, x);

  // The slot returns with a new flight far away: the pair is apart, A moves on.
  put(7, {800, 500, 1000, 140, 270});
  hp.runFrames(1);
  EXPECT_TRUE(free(*A));
  EXPECT_EQ(A->headingAssigned, kAssigned);
}

TEST_F(ConflictFixture, WaiterWhoseBlockerLeftIsFreedByContinueTaxiing) {
  auto [A, B] = waitingPair();
  ASSERT_TRUE(waitsFor(*A, *B));
  B->recycle();
  hp.runFrames(10);
  ASSERT_TRUE(waitsFor(*A, *B));
  A->continueTaxiing();
  EXPECT_TRUE(free(*A));
  EXPECT_EQ(A->headingAssigned, kAssigned);
  EXPECT_FALSE(B->active);
}

TEST_F(ConflictFixture, ReleaseAfterCrashFreesEveryWaiterOfThatSlotOnly) {
  auto w1 = put(1, {100, 100, 0, 40, 90});
  auto w2 = put(2, {200, 100, 0, 40, 90});
  auto other = put(3, {300, 100, 0, 40, 90});
  for (const auto& w : {w1, w2}) {
    w->stopForTraffic = 5;
    w->givingWay = true;
    w->headingAssignedBeforeGivingWay = 123;
  }
  other->stopForTraffic = 6;
  other->givingWay = true;
  level->separation.releaseWaitsFor(5);
  for (const auto& w : {w1, w2}) {
    EXPECT_TRUE(free(*w));
    EXPECT_EQ(w->headingAssigned, 123);
  }
  EXPECT_EQ(other->stopForTraffic, 6);
  EXPECT_TRUE(other->givingWay);
}

TEST_F(ConflictFixture, WaiterOfAWreckGoesOnWhenTheExplosionEnds) {
  // A slow wreck never collides: the aircraft meeting it gives way, until the wreck's
  // slot goes back to the pool.
  auto B = wreck(7, {320, 300, 0, 0, 180});
  auto A = put(2, {300, 300, 0, 40, 90});
  A->headingAssigned = 90;
  level->separation.run();
  ASSERT_TRUE(waitsFor(*A, *B));
  EXPECT_EQ(level->book.crashes, 0);

  int frames = 0;
  while (B->active && frames < 100) {
    hp.runFrames(1);
    ++frames;
  }
  EXPECT_FALSE(B->active);
  EXPECT_LE(frames, Aircraft::explosionEndFrame);
  EXPECT_TRUE(free(*A));
  EXPECT_EQ(A->headingAssigned, 90);
  EXPECT_EQ(level->book.crashes, 0);
}

TEST_F(ConflictFixture, RecyclingTheWaiterEndsItsWait) {
  auto [A, B] = waitingPair();
  ASSERT_TRUE(waitsFor(*A, *B));
  A->recycle();
  EXPECT_TRUE(free(*A));
}

TEST_F(ConflictFixture, NoPairIsTestedWhilePaused) {
  auto A = put(2, {300, 300, 0, 40, 90});
  auto B = put(7, {320, 300, 0, 140, 270});
  level->pause();
  hp.runFrames(5);
  EXPECT_EQ(level->book.crashes, 0);
  EXPECT_FALSE(A->crashed);
  level->unPause();
  hp.runFrames(1);
  EXPECT_EQ(level->book.crashes, 1);
}

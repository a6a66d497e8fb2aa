// Collisions: the booking, the three exits that end a pass, wrecks and three-way crashes.
#include <gtest/gtest.h>

#include "game/levels/ConflictFixture.h"
#include "sounds/Sounds.h"
#include "tools/UserProfile.h"

using namespace conflict_test;

TEST_F(ConflictFixture, CollisionBooksOneCrashWithItsEffects) {
  auto A = put(2, {300, 300, 0, 40, 90});
  auto B = put(7, {320, 300, 0, 120, 270});
  const double mood = level->book.passengerMood;
  level->book.noAccidentCounter = 12;
  level->separation.run();

  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_EQ(level->book.noAccidentCounter, 0);
  EXPECT_EQ(level->book.passengerMood, mood - 2);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMishaps, 1), 1);
  EXPECT_EQ(level->crashCounters, 1);
  EXPECT_EQ(crashSounds(), 1);
  for (const auto& a : {A, B}) {
    EXPECT_TRUE(a->crashed);
    EXPECT_TRUE(a->exploding);
    ASSERT_TRUE(a->body);
    EXPECT_EQ(a->body->asset().name, Aircraft::explosionAsset);
  }
}

TEST_F(ConflictFixture, CrashSoundIsSilentWithEffectsOff) {
  main->sounds->soundsOn = false;
  put(2, {300, 300, 0, 40, 90});
  put(7, {320, 300, 0, 120, 270});
  level->separation.run();
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_EQ(crashSounds(), 0);
}

TEST_F(ConflictFixture, OverlappingWrecksAreNotCountedAgain) {
  put(2, {300, 300, 0, 40, 90});
  put(7, {320, 300, 0, 120, 270});
  level->separation.run();
  ASSERT_EQ(level->book.crashes, 1);
  for (int i = 0; i < 10; ++i) level->separation.run();
  hp.runFrames(10);
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_EQ(level->crashCounters, 1);
  EXPECT_EQ(crashSounds(), 1);
}

TEST_F(ConflictFixture, TouchingWrecksEndThePassBeforeLaterPairs) {
  auto early = put(1, {100, 100, 0, 40, 90});
  auto earlyOther = put(2, {120, 100, 0, 40, 180});
  auto [w3, w5] = collidingPair(3, 5, 500, 400);
  level->separation.run();
  ASSERT_TRUE(w3->crashed && w5->crashed);
  EXPECT_TRUE(waitsFor(*early, *earlyOther));  // pairs before the collision were tested

  // A slow pair in later slots that would give way, and a fast one that would collide.
  auto late = put(6, {300, 600, 0, 40, 90});
  auto lateOther = put(7, {320, 600, 0, 40, 180});
  auto [fast, fastOther] = collidingPair(8, 9, 700, 200);
  // And the early waiter's blocker has moved away: that release comes before (3, 5).
  earlyOther->setPicturePos(120, 200);
  level->separation.run();
  EXPECT_TRUE(free(*early));
  EXPECT_TRUE(free(*late));
  EXPECT_TRUE(free(*lateOther));
  EXPECT_FALSE(fast->crashed);
  EXPECT_EQ(level->book.crashes, 1);

  // Once the wrecks are apart, the later pairs are tested again.
  w5->setPicturePos(900, 100);
  level->separation.run();
  EXPECT_TRUE(waitsFor(*late, *lateOther));
  EXPECT_TRUE(fast->crashed && fastOther->crashed);
  EXPECT_EQ(level->book.crashes, 2);
}

TEST_F(ConflictFixture, OnlyTheFirstOfTwoCollisionsHappensInOneFrame) {
  auto [a1, a2] = collidingPair(1, 2, 200, 200);
  auto [a3, a4] = collidingPair(3, 4, 600, 500);
  level->separation.run();
  EXPECT_TRUE(a1->crashed && a2->crashed);
  EXPECT_FALSE(a3->crashed || a4->crashed);
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_EQ(level->crashCounters, 1);

  // The next frame tests the other pair again; the first wrecks have drifted apart.
  a2->setPicturePos(200, 600);
  level->separation.run();
  EXPECT_TRUE(a3->crashed && a4->crashed);
  EXPECT_EQ(level->book.crashes, 2);
  EXPECT_EQ(level->crashCounters, 2);
  EXPECT_EQ(crashSounds(), 2);
}

TEST_F(ConflictFixture, CollisionNearTheEdgeEndsThePassWithoutACrash) {
  auto [edge, edgeOther] = collidingPair(1, 2, 30, 300);
  auto [inner, innerOther] = collidingPair(3, 4, 600, 500);
  auto slow = put(5, {300, 200, 0, 40, 90});
  auto slowOther = put(6, {320, 200, 0, 40, 180});
  for (int i = 0; i < 3; ++i) level->separation.run();
  EXPECT_FALSE(edge->crashed || edgeOther->crashed || inner->crashed || innerOther->crashed);
  EXPECT_TRUE(free(*slow));
  EXPECT_EQ(level->book.crashes, 0);

  edge->posX = 50;  // on the inner field's edge: the pair collides
  level->separation.run();
  EXPECT_TRUE(edge->crashed && edgeOther->crashed);
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_FALSE(inner->crashed);
  EXPECT_FALSE(slowOther->givingWay);
}

TEST_F(ConflictFixture, WreckReturnsToThePoolAfterItsExplosion) {
  auto A = put(2, {300, 300, 0, 40, 90});
  auto B = put(7, {320, 300, 0, 120, 270});
  level->separation.run();
  ASSERT_TRUE(A->exploding);
  hp.runFrames(Aircraft::explosionEndFrame - 2);
  EXPECT_TRUE(A->active);
  EXPECT_TRUE(A->exploding);
  EXPECT_TRUE(A->threeWayElibible);
  hp.runFrames(1);
  for (const auto& a : {A, B}) {
    EXPECT_FALSE(a->active);
    EXPECT_FALSE(a->crashed);
    EXPECT_FALSE(a->exploding);
    EXPECT_FALSE(a->threeWayElibible);
  }
  EXPECT_EQ(level->pool.firstFree(), level->pool.aircraft[0]);
  EXPECT_EQ(level->book.crashes, 1);
}

namespace {

struct WreckHit {
  const char* name;
  int healthySlot;  // the wreck is in slot 5
  int framesAfterExplosionBegan;
  int threeWays;
};

std::ostream& operator<<(std::ostream& os, const WreckHit& c) {
  return os << c.name;
}

const WreckHit kWreckHits[] = {
    {"LowerSlotTenFramesIn", 1, 10, 1},
    {"HigherSlotTenFramesIn", 9, 10, 1},
    {"SecondFrame", 1, 1, 1},
    {"LastFrame", 1, 48, 1},
    {"FirstFrame", 1, 0, 0},
};

class WreckHits : public ConflictFixture, public ::testing::WithParamInterface<WreckHit> {};

// A healthy aircraft at 140 flying into the single wreck of an emergency crash.
TEST_P(WreckHits, HealthyAircraftHittingAWreckCrashesToo) {
  const WreckHit& c = GetParam();
  auto W = wreck(5, {500, 400, 0, 0, 90});
  auto explosion = W->body;
  hp.runFrames(c.framesAfterExplosionBegan);
  ASSERT_TRUE(W->active && W->exploding);
  EXPECT_EQ(W->body->currentFrame(), 1 + c.framesAfterExplosionBegan);

  auto H = put(c.healthySlot, {485, 400, 0, 140, 90});
  level->separation.run();
  EXPECT_TRUE(H->crashed);
  EXPECT_TRUE(H->exploding);
  EXPECT_EQ(W->body, explosion);  // the wreck does not crash again
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_EQ(level->crashCounters, 1);
  EXPECT_EQ(level->threeWays, c.threeWays);
  EXPECT_EQ(crashSounds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, WreckHits, ::testing::ValuesIn(kWreckHits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(ConflictFixture, HitOnACollisionWreckIsAThreeWayCrash) {
  auto w3 = put(3, {500, 400, 0, 0, 90});
  auto w4 = put(4, {515, 400, 0, 100, 270});
  level->separation.run();
  ASSERT_EQ(level->book.crashes, 1);
  w3->speed = w4->speed = 0;  // keep the wrecks where they are
  hp.runFrames(5);

  // A third aircraft in a lower slot meets the pile before the pile's own pair.
  auto third = put(0, {490, 390, 0, 140, 135});
  level->separation.run();
  EXPECT_TRUE(third->crashed && third->exploding);
  EXPECT_EQ(level->book.crashes, 2);
  EXPECT_EQ(level->threeWays, 1);
  EXPECT_EQ(level->crashCounters, 2);
}

TEST_F(ConflictFixture, EmergencyWreckAndTheAircraftInItsPathCrashInTheSameFrame) {
  // The wreck falls out of its descent during this frame's moves; the pass then finds
  // the aircraft below it at the wreck's first explosion frame: no three-way crash.
  auto W = put(5, {500, 400.35, 7, 0, 90});
  W->flightPhase = "aboutToCrash";
  W->altitudeAssigned = 0;
  auto H = put(6, {515, 400, 0, 140, 270});
  H->headingAssigned = 270;
  hp.runFrames(1);
  EXPECT_TRUE(W->exploding);
  EXPECT_TRUE(W->crashed);
  EXPECT_TRUE(H->crashed);
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_EQ(level->threeWays, 0);
}

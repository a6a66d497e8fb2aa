// Challenge 7 and its targets: ten flocks at seeded places that drift right and wrap, hit
// by any aircraft whose picture overlaps them (several in one frame), one bird call per
// idle call timer, the success at the tenth hit, the time-up, and targets that let
// pointer input through to the field.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flightPlans/FlightPlan.h"
#include "game/levels/ChallengeFixture.h"
#include "general/Aircraft.h"
#include "general/InfoBarOverlay.h"
#include "levels/Challenge7.h"
#include "support/GameHarness.h"
#include "tools/ChallengeObject.h"
#include "tools/UserProfile.h"

namespace {

using challenge_test::alertTexts;
using challenge_test::fly;
using challenge_test::startChallenge;

// Started with no traffic of its own: the two first arrivals leave and the primary timer
// stops, so only the test's aircraft fly.
std::shared_ptr<Challenge7> startQuiet(GameHarness& h) {
  auto level = startChallenge<Challenge7>(h, "challenge7");
  if (!level) return nullptr;
  level->primaryAircraft_timer->stop();
  for (int slot = 0; slot < 2; ++slot) level->pool.aircraft[slot]->recycle();
  return level;
}

// The targets in a row along the top of the field, out of the test aircraft's way.
void lineUpTargets(Challenge7& level) {
  for (size_t i = 0; i < level.objectArray.size(); ++i) {
    level.objectArray[i]->x = 10 + 100.0 * static_cast<double>(i);
    level.objectArray[i]->y = 100;
  }
}

// An aircraft in play on a heading at altitude 500 (its picture drawn 25 px above its
// place), the picture shown.
std::shared_ptr<Aircraft> flyShown(Level& level, int slot, double x, double y, double heading) {
  auto a = fly(level, slot, "Vectors", x, y, heading, 500);
  if (a && a->body) a->body->visible = true;
  return a;
}

// Past the frozen start, the targets lined up along the top.
std::shared_ptr<Challenge7> startInPlay(GameHarness& h) {
  auto level = startQuiet(h);
  if (!level) return nullptr;
  h.advance(5000);
  lineUpTargets(*level);
  return level;
}

// An aircraft standing still in the air in the middle of the field.
std::shared_ptr<Aircraft> standingPlane(Level& level) {
  auto a = flyShown(level, 5, 500, 450, 90);
  if (a) a->speed = a->speedAssigned = 0;
  return a;
}

// Moves a target over the aircraft's picture.
void moveOnto(ChallengeObject& target, const Aircraft& plane) {
  target.x = plane.pictureX() - 40;
  target.y = plane.pictureY() - 30;
}

// The instants (ms since start) at which the bird call was played.
std::vector<double> birdCalls(GameHarness& h) {
  std::vector<double> at;
  for (const auto& p : h.headless().sound().plays())
    if (p.name == "BirdSound") at.push_back(p.atMs);
  return at;
}

TEST(BirdFlocks, TenTargetsAtSeededWholePlacesOverTheField) {
  std::vector<std::pair<double, double>> places[2];
  for (int run = 0; run < 2; ++run) {
    GameHarness h({.seed = 77});
    auto level = startChallenge<Challenge7>(h, "challenge7");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->objectArray.size(), 10u);
    const std::shared_ptr<ChallengeObject> fields[] = {
        level->challengeObject1, level->challengeObject2, level->challengeObject3, level->challengeObject4,
        level->challengeObject5, level->challengeObject6, level->challengeObject7, level->challengeObject8,
        level->challengeObject9, level->challengeObject10};
    for (int i = 0; i < 10; ++i) {
      const ChallengeObject& t = *level->objectArray[static_cast<size_t>(i)];
      EXPECT_EQ(fields[i].get(), &t) << "in the order of creation";
      EXPECT_EQ(t.parent(), level.get());
      EXPECT_GE(t.x, 0);
      EXPECT_LE(t.x, 800);
      EXPECT_GE(t.y, 100);
      EXPECT_LE(t.y, 600);
      EXPECT_EQ(t.x, static_cast<int>(t.x)) << "whole numbers";
      EXPECT_EQ(t.y, static_cast<int>(t.y));
      EXPECT_GT(level->getChildIndex(&t), level->getChildIndex(level->pool.aircraft[39].get()))
          << "over the aircraft";
      places[run].emplace_back(t.x, t.y);
    }
    EXPECT_EQ(level->strip()->value->text, "10");
  }
  EXPECT_EQ(places[0], places[1]) << "the same seed, the same places";
}

TEST(BirdFlocks, TargetsStandInTheFrozenStartThenDriftRightAndWrap) {
  GameHarness h;
  auto level = startQuiet(h);
  ASSERT_TRUE(level);
  lineUpTargets(*level);
  ChallengeObject& t = *level->objectArray[3];
  h.frames(24);
  EXPECT_DOUBLE_EQ(t.x, 310) << "frozen: no drift";
  h.advance(5000);
  const double x0 = t.x;
  h.frames(48);
  EXPECT_DOUBLE_EQ(t.x, x0 + 12) << "0.25 px a frame, 6 px a second";
  t.x = 1029.9;
  t.y = 321;
  h.frames(1);
  EXPECT_DOUBLE_EQ(t.x, -6) << "past 1030: back at the left edge";
  EXPECT_DOUBLE_EQ(t.y, 321) << "at the same height";
  h.frames(1);
  EXPECT_DOUBLE_EQ(t.x, -5.75);
}

TEST(BirdFlocks, OneAircraftHitsTwoOverlappingTargetsInOneFrameAndTheyStayWhereTheyWere) {
  GameHarness h;
  auto level = startInPlay(h);
  ASSERT_TRUE(level);
  auto first = level->objectArray[0];
  auto second = level->objectArray[1];
  first->x = 400;
  first->y = 300;
  second->x = 420;
  second->y = 310;
  // During a pause nothing is hit.
  ASSERT_TRUE(flyShown(*level, 5, 460, 345, 90));
  level->pause();
  h.frames(3);
  EXPECT_EQ(level->objectCount, 10);
  EXPECT_DOUBLE_EQ(first->x, 400) << "no drift while paused";
  level->unPause();
  h.frames(1);
  EXPECT_EQ(level->objectCount, 8);
  EXPECT_EQ(level->strip()->value->text, "8");
  EXPECT_EQ(level->objectArray.size(), 8u);
  EXPECT_TRUE(first->isHit());
  EXPECT_TRUE(second->isHit());
  h.frames(30);
  EXPECT_EQ(first->currentFrame(), ChallengeObject::lastFrame) << "the hit rests on its last frame";
  EXPECT_FALSE(first->playing());
  EXPECT_DOUBLE_EQ(first->x, 400) << "a hit target no longer drifts";
  EXPECT_EQ(first->parent(), level.get()) << "and stays on the field";
  EXPECT_EQ(level->objectCount, 8) << "and is never hit again";
}

// Any aircraft in play hits, on the ground or burning as well as in the air.
TEST(BirdFlocks, AWreckHitsATargetLikeAnAirborneAircraft) {
  GameHarness h;
  auto level = startInPlay(h);
  ASSERT_TRUE(level);
  ASSERT_TRUE(flyShown(*level, 5, 500, 400, 90));
  ASSERT_TRUE(flyShown(*level, 6, 510, 400, 270));
  h.frames(2);
  auto wreck = level->pool.aircraft[5];
  ASSERT_TRUE(wreck->exploding);
  auto target = level->objectArray[0];
  target->x = wreck->pictureX() - 30;
  target->y = wreck->pictureY() - 30;
  h.frames(1);
  EXPECT_TRUE(target->isHit());
  EXPECT_EQ(level->objectCount, 9);
}

// One call timer: a hit that finds it idle calls the birds 500 ms later; hits while it
// runs share that call.
TEST(BirdFlocks, ABirdCallFollowsAnIdleTimerBy500Ms) {
  GameHarness h;
  auto level = startInPlay(h);
  ASSERT_TRUE(level);
  auto plane = standingPlane(*level);
  ASSERT_TRUE(plane);
  auto hitNext = [&] {
    auto t = level->objectArray.front();
    moveOnto(*t, *plane);
    h.frames(1);
    EXPECT_TRUE(t->isHit());
    return h.services().scheduler.now();
  };
  const double first = hitNext();
  h.advance(300);
  hitNext();  // within the 500 ms: no call of its own
  h.advance(500);
  const double third = hitNext();
  h.advance(2000);
  const std::vector<double> calls = birdCalls(h);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[0], first + 500, 1);
  EXPECT_NEAR(calls[1], third + 500, 1);
  EXPECT_EQ(level->objectCount, 7);
}

TEST(BirdFlocks, TheTenthHitWinsAndItsBirdCallStillFollows) {
  GameHarness h;
  auto level = startInPlay(h);
  ASSERT_TRUE(level);
  auto plane = standingPlane(*level);
  ASSERT_TRUE(plane);
  for (const auto& t : level->objectArray) moveOnto(*t, *plane);
  h.frames(1);
  EXPECT_EQ(level->objectCount, 0);
  EXPECT_TRUE(level->objectArray.empty());
  EXPECT_EQ(level->strip()->value->text, "0");
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0], "\nChallenge Complete!  All 10 targets successfully deleted.");
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge7"));
  EXPECT_TRUE(birdCalls(h).empty());
  h.advance(600);
  EXPECT_EQ(birdCalls(h).size(), 1u) << "the call plays behind the success alert";
  h.advance(70000);
  EXPECT_EQ(alertTexts(h).size(), 1u) << "no time-up after the success";
}

TEST(BirdFlocks, TimeUpTellsHowManyTargetsRemain) {
  GameHarness h;
  auto level = startInPlay(h);
  ASSERT_TRUE(level);
  auto plane = standingPlane(*level);
  ASSERT_TRUE(plane);
  moveOnto(*level->objectArray.back(), *plane);
  h.frames(1);
  ASSERT_EQ(level->objectCount, 9);
  h.advance(58000);
  EXPECT_TRUE(alertTexts(h).empty());
  h.advance(1500);
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0], "9 targets remaining.  Try again?");
  EXPECT_FALSE(h.main().currentProfile.challenge("challenge7"));
  // Behind the alert targets stand still and nothing is hit.
  auto other = level->objectArray.front();
  moveOnto(*other, *plane);
  const double x = other->x;
  h.frames(10);
  EXPECT_FALSE(other->isHit());
  EXPECT_DOUBLE_EQ(other->x, x);
}

// Aircraft are steered through the flocks: a press on a target or one of its birds reaches
// the field, and a drag from an aircraft beneath a target gives it a heading.
TEST(BirdFlocks, TargetsLetPointerInputThroughToTheField) {
  GameHarness h;
  auto level = startInPlay(h);
  ASSERT_TRUE(level);
  auto t = level->objectArray[4];
  const platform::Rect box = t->bounds(h.main().stage());
  EXPECT_EQ(h.main().stage()->hitTest(box.x + box.w / 2, box.y + box.h / 2), level->field.bg.get());
  const platform::Rect bird = t->bird1->bounds(h.main().stage());
  EXPECT_EQ(h.main().stage()->hitTest(bird.x + bird.w / 2, bird.y + bird.h / 2), level->field.bg.get());

  // A slow aircraft standing in the flock's place: the drag over the target steers it.
  auto plane = flyShown(*level, 5, t->x + 48, t->y + 36 + 25, 90);
  ASSERT_TRUE(plane);
  h.drag({plane->pictureX(), plane->pictureY()}, {plane->pictureX(), plane->pictureY() + 200});
  EXPECT_EQ(plane->flightPlan->routeName(), "Vectors");
  EXPECT_NEAR(plane->headingAssigned, 180, 15) << "toward the release point below";
}

TEST(ChallengeObjectArt, TwentyOneFramesSixBirdsOutOfStepAndAHitPlayedOnce) {
  GameHarness h;
  h.start();
  auto target = std::make_shared<ChallengeObject>(h.services().catalog);
  ChallengeObject& t = *target;
  EXPECT_EQ(t.totalFrames(), 21);
  EXPECT_EQ(t.currentFrame(), 1);
  EXPECT_FALSE(t.playing());
  const int starts[] = {1, 4, 7, 7, 1, 4};
  for (int n = 1; n <= 6; ++n) {
    ASSERT_TRUE(t.bird(n));
    EXPECT_EQ(t.bird(n)->name, "bird" + std::to_string(n));
    EXPECT_EQ(t.bird(n)->currentFrame(), starts[n - 1]);
    EXPECT_TRUE(t.bird(n)->playing());
    EXPECT_FALSE(t.bird(n)->mouseEnabled);
  }
  EXPECT_FALSE(t.mouseEnabled);
  EXPECT_FALSE(t.mouseChildren);
  t.hit();
  EXPECT_EQ(t.currentFrame(), 2);
  for (int f = 0; f < 40; ++f) t.step();
  EXPECT_EQ(t.currentFrame(), 21);
  EXPECT_FALSE(t.playing());
  EXPECT_FALSE(t.bird1->visible) << "the birds have flown";
}

}  // namespace

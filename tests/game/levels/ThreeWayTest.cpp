// Challenge 12: crashes do not end it; the strip shows two aircraft per collision; an
// aircraft flown into a burning wreck is the three-way collision, and 4000 ms after the
// first one the success alert opens and the completion is recorded.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/ChallengeFixture.h"
#include "general/Aircraft.h"
#include "general/InfoBarOverlay.h"
#include "levels/Challenge12.h"
#include "support/GameHarness.h"
#include "tools/UserProfile.h"

namespace {

using challenge_test::alertTexts;
using challenge_test::fly;
using challenge_test::startChallenge;

const char* const successText =
    "Challenge complete!  You've done what would normally be considered 'a bad job'.";

std::shared_ptr<Challenge12> startQuiet(GameHarness& h) {
  auto level = startChallenge<Challenge12>(h, "challenge12");
  if (!level) return nullptr;
  level->primaryAircraft_timer->stop();
  for (int slot = 0; slot < 2; ++slot) level->pool.aircraft[slot]->recycle();
  h.advance(2500);  // past the frozen start
  return level;
}

// Two aircraft head on at (x, y) in slots a and b: they meet at once.
void collide(GameHarness& h, Level& level, int a, int b, double x, double y) {
  fly(level, a, "Vectors", x, y, 90, 3000);
  fly(level, b, "Vectors", x + 10, y, 270, 3000);
  h.frames(1);
}

TEST(ThreeWay, AnOrdinaryCollisionOnlyCountsTwoAircraft) {
  GameHarness h;
  auto level = startQuiet(h);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->airport(), 1);
  EXPECT_EQ(level->strip()->value->text, "0");
  collide(h, *level, 5, 6, 500, 400);
  ASSERT_EQ(level->book.crashes, 1);
  h.advance(1000);
  EXPECT_EQ(level->strip()->value->text, "2");
  h.advance(10000);
  EXPECT_TRUE(alertTexts(h).empty()) << "no crash rule and no success";
  EXPECT_FALSE(level->paused);
}

// The third aircraft meets the wreck when its pair comes before the wrecks' own pair in
// slot order: a lower slot than both meets either wreck. The second three-way collision
// is flown in lower slots still, whose pairs come before those of the first wrecks.
TEST(ThreeWay, AThirdAircraftIntoAWreckWinsFourSecondsLaterOnce) {
  GameHarness h;
  auto level = startQuiet(h);
  ASSERT_TRUE(level);
  collide(h, *level, 20, 21, 500, 400);
  h.frames(3);  // the explosions are past their first picture
  auto wreck = level->pool.aircraft[21];
  ASSERT_TRUE(wreck->exploding);
  ASSERT_TRUE(wreck->threeWayElibible);
  fly(*level, 19, "Vectors", wreck->posX - 14, wreck->posY, 90, 3000);
  h.frames(1);
  ASSERT_EQ(level->book.crashes, 2);
  const double met = h.services().scheduler.now();
  ASSERT_TRUE(level->gameOverPauseTimer);
  h.advance(1000);
  collide(h, *level, 10, 11, 300, 200);
  h.frames(3);
  auto second = level->pool.aircraft[11];
  fly(*level, 9, "Vectors", second->posX - 14, second->posY, 90, 3000);
  h.frames(1);
  ASSERT_EQ(level->book.crashes, 4);
  while (alertTexts(h).empty() && h.services().scheduler.now() - met < 6000) h.frames(1);
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0], successText);
  EXPECT_NEAR(h.services().scheduler.now() - met, 4000, 50);
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge12"));
  EXPECT_EQ(level->strip()->value->text, "8") << "two aircraft for each of the four collisions";
  h.advance(10000);
  EXPECT_EQ(alertTexts(h).size(), 1u) << "one success alert";
}

// A third aircraft in a slot above both wrecks meets neither while the wrecks still touch.
TEST(ThreeWay, AThirdAircraftAboveBothWrecksPassesWhileTheyTouch) {
  GameHarness h;
  auto level = startQuiet(h);
  ASSERT_TRUE(level);
  collide(h, *level, 5, 6, 500, 400);
  h.frames(3);
  auto wreck = level->pool.aircraft[5];
  fly(*level, 9, "Vectors", wreck->posX - 14, wreck->posY + 4, 90, 3000);
  h.frames(1);
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_FALSE(level->gameOverPauseTimer);
}

}  // namespace

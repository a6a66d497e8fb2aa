// Challenges 1, 8 and 9: the sliding window of event stamps (touchdowns or collisions),
// won at the event that puts the needed number of stamps less than the window apart; the
// tick drops one stale stamp at a time; paused time counts inside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/ChallengeFixture.h"
#include "general/Aircraft.h"
#include "general/InfoBar.h"
#include "general/InfoBarOverlay.h"
#include "levels/Challenge1.h"
#include "levels/Challenge8.h"
#include "levels/Challenge9.h"
#include "support/GameHarness.h"
#include "tools/UserProfile.h"

namespace {

using challenge_test::alertTexts;
using challenge_test::fly;
using challenge_test::startChallenge;

const char* const landedText = "\nNice job!  You successfully landed 5 aircraft within 30 seconds!";
const char* const threeCrashesText =
    "Nice job!  You have achieved 3 crashes within 30 seconds!  Normally, we don't try to do this!";
const char* const tenCrashesText =
    "You have achieved 10 crashes within 5 minutes!  Now, please go back to keeping planes APART!";

// Starts the challenge with no traffic of its own (the two first arrivals leave, the
// primary timer stops) and runs half a second past its frozen start, so that events fall
// half-way between two ticks.
std::shared_ptr<TimeWindowChallenge> startQuiet(GameHarness& h, const std::string& key,
                                                bool firstArrivals = false) {
  auto level = startChallenge<TimeWindowChallenge>(h, key);
  if (!level) return nullptr;
  level->primaryAircraft_timer->stop();
  if (!firstArrivals)
    for (int slot = 0; slot < 2; ++slot) level->pool.aircraft[slot]->recycle();
  h.advance(level->row().frozenMs + 500);
  return level;
}

struct WindowCase {
  const char* name;
  const char* key;
  void (Level::*event)();
  std::vector<double> at;           // event times, ms after the first
  std::vector<const char*> strips;  // the strip right after each event
  int winner;                       // 1-based event that wins, 0 for none
  const char* successText;
  const char* flag;
  const char* stripNextTick;  // the strip at the tick after the last event, or nullptr
};

class TimeWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(TimeWindow, IsWonOnlyByEventsLessThanTheWindowApart) {
  const WindowCase& c = GetParam();
  GameHarness h;
  auto level = startQuiet(h, c.key);
  ASSERT_TRUE(level);
  const double first = h.services().scheduler.now();
  for (size_t i = 0; i < c.at.size(); ++i) {
    h.advance(first + c.at[i] - h.services().scheduler.now());
    ((*level).*c.event)();
    EXPECT_EQ(level->strip()->value->text, c.strips[i]) << "after event " << i + 1;
    const bool won = c.winner != 0 && static_cast<int>(i) + 1 >= c.winner;
    ASSERT_EQ(alertTexts(h).size(), won ? 1u : 0u) << "after event " << i + 1;
  }
  EXPECT_EQ(h.main().currentProfile.challenge(c.flag), c.winner != 0);
  if (c.winner) EXPECT_EQ(alertTexts(h)[0], c.successText);
  if (c.stripNextTick) {
    h.advance(1000);
    EXPECT_EQ(level->strip()->value->text, c.stripNextTick);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeWindow,
    testing::Values(WindowCase{"ChallengeOneFifthTouchdownJustInside",
                               "challenge1",
                               &Level::planeCounter,
                               {0, 10000, 20000, 25000, 29999},
                               {"1", "2", "3", "4", "5"},
                               5,
                               landedText,
                               "challenge1a",
                               nullptr},
                    // Equal to the window does not win; the strip reads 5 until the tick that finds the
                    // first stamp more than 30 s old.
                    WindowCase{"ChallengeOneFifthTouchdownAtThirtySeconds",
                               "challenge1",
                               &Level::planeCounter,
                               {0, 10000, 20000, 25000, 30000},
                               {"1", "2", "3", "4", "5"},
                               0,
                               nullptr,
                               "challenge1a",
                               "4"},
                    // The tick between 30 and 31 s drops the first stamp: the third makes only two.
                    WindowCase{"ChallengeEightThirdTooLateFourthWins",
                               "challenge8",
                               &Level::crashCounter,
                               {0, 20000, 32000, 45000},
                               {"1", "2", "2", "3"},
                               4,
                               threeCrashesText,
                               "challenge8",
                               nullptr},
                    WindowCase{"ChallengeNineTenthAt299Seconds",
                               "challenge9",
                               &Level::crashCounter,
                               {0, 10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 299000},
                               {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                               10,
                               tenCrashesText,
                               "challenge9",
                               nullptr},
                    WindowCase{"ChallengeNineTenthAt300Seconds",
                               "challenge9",
                               &Level::crashCounter,
                               {0, 10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 300000},
                               {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                               0,
                               nullptr,
                               "challenge9",
                               "9"}),
    [](const auto& info) { return std::string(info.param.name); });

// A full window without a win shows one stamp more at the next event when that one does
// not win either; the stale stamps then leave one per tick, and an empty list shows 0.
TEST(TimeWindowStrip, ShowsOneMoreAtAnEventAndCountsDownOneStampPerTick) {
  GameHarness h;
  auto level = startQuiet(h, "challenge8");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->strip()->value->text, "0");
  level->crashCounter();
  h.advance(200);
  level->crashCounter();
  h.advance(29800);  // the first stamp is 30 s old, not more: the tick keeps it
  level->crashCounter();
  EXPECT_EQ(level->strip()->value->text, "3");
  EXPECT_TRUE(alertTexts(h).empty()) << "30 s apart, not less";
  h.advance(300);
  level->crashCounter();  // 0.2 s to 30.3 s: no win either
  EXPECT_EQ(level->strip()->value->text, "4");
  EXPECT_TRUE(alertTexts(h).empty());
  EXPECT_EQ(level->planeTimerArray.size(), 3u);
  h.advance(200);  // the tick at 30.5 s drops the stamp of 0.2 s
  EXPECT_EQ(level->strip()->value->text, "2");
  h.advance(1000);
  EXPECT_EQ(level->strip()->value->text, "2") << "the stamps of 30 s are not stale yet";
  h.advance(30000);
  EXPECT_EQ(level->strip()->value->text, "0");
  EXPECT_TRUE(level->planeTimerArray.empty());
}

// Paused time counts: two collisions, a 30 s pause, then a third 3 s after play resumes
// does not win, though the three lie 13 s of play apart; without the pause it wins.
TEST(TimeWindowStrip, PausedTimeCountsInsideTheWindow) {
  for (bool pause : {false, true}) {
    GameHarness h;
    auto level = startQuiet(h, "challenge8");
    ASSERT_TRUE(level);
    level->crashCounter();
    h.advance(10000);
    level->crashCounter();
    if (pause) {
      level->bar.infoBar->pauseButton_clicked();
      h.advance(30000);
      EXPECT_EQ(level->strip()->value->text, "2") << "no tick trims while paused";
      level->bar.infoBar->pauseButton_clicked();
      h.advance(1000);
      EXPECT_EQ(level->strip()->value->text, "1") << "one stale stamp per tick";
      h.advance(1000);
      EXPECT_EQ(level->strip()->value->text, "0");
      h.advance(1000);
    } else {
      h.advance(3000);
    }
    level->crashCounter();
    EXPECT_EQ(alertTexts(h).size(), pause ? 0u : 1u) << (pause ? "paused" : "no pause");
    EXPECT_EQ(h.main().currentProfile.challenge("challenge8"), !pause);
  }
}

// A real touchdown stamps challenge 1's window at the runway threshold, before the bar
// counts the arrival on the apron.
TEST(TimeWindowEvents, ATouchdownAtTheThresholdCountsForChallengeOne) {
  GameHarness h;
  auto level = startQuiet(h, "challenge1", /*firstArrivals*/ true);
  ASSERT_TRUE(level);
  for (int f = 0; f < 24 * 180 && level->planeTimerArray.empty(); ++f) h.frames(1);
  ASSERT_EQ(level->planeTimerArray.size(), 1u);
  EXPECT_EQ(level->strip()->value->text, "1");
  EXPECT_EQ(level->book.arrivals, 0) << "the strip is ahead of the bar";
  bool landing = false;
  for (const auto& a : level->pool.aircraft)
    landing = landing || (a->active && a->flightPhase == "landing_roll");
  EXPECT_TRUE(landing);
}

// Two aircraft that collide count once; a third flown into one of the burning wrecks
// counts once more. Crashes never fail challenges 8 and 9.
TEST(TimeWindowEvents, EachCollisionCountsOnceAndNoneFailsChallengeEight) {
  GameHarness h;
  auto level = startQuiet(h, "challenge8");
  ASSERT_TRUE(level);
  ASSERT_TRUE(fly(*level, 5, "Vectors", 500, 400, 90, 3000));
  ASSERT_TRUE(fly(*level, 6, "Vectors", 510, 400, 270, 3000));
  h.frames(2);
  EXPECT_EQ(level->book.crashes, 1);
  EXPECT_EQ(level->planeTimerArray.size(), 1u);
  h.frames(3);  // the wrecks burn on
  // A third aircraft, in a lower slot than the wrecks, flies into the one in slot 5.
  auto wreck = level->pool.aircraft[5];
  ASSERT_TRUE(fly(*level, 3, "Vectors", wreck->posX - 14, wreck->posY, 90, 3000));
  h.frames(3);
  EXPECT_EQ(level->book.crashes, 2);
  EXPECT_EQ(level->planeTimerArray.size(), 2u);
  EXPECT_EQ(level->strip()->value->text, "2");
  h.advance(10000);
  EXPECT_TRUE(alertTexts(h).empty()) << "no crash rule";
}

}  // namespace

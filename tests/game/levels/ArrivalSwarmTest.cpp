// Challenge 6: the swarm timer makes exactly 13 arrivals, counting only ticks that really
// put one in play (a paused tick, the frozen start's included, does not count), then ends;
// the strip counts down the 15 touchdowns needed and the fifteenth wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/ChallengeFixture.h"
#include "general/Aircraft.h"
#include "general/InfoBar.h"
#include "general/InfoBarOverlay.h"
#include "general/Main.h"
#include "levels/Challenge6.h"
#include "support/GameHarness.h"
#include "tools/UserProfile.h"

namespace {

using challenge_test::alertTexts;
using challenge_test::storedProfileInPlay;

std::shared_ptr<Challenge6> startSwarm(GameHarness& h, int intensity) {
  storedProfileInPlay(h);
  h.main().trafficIntensity = intensity;
  h.startScreen("challenge6");
  return h.screen<Challenge6>();
}

struct SwarmCase {
  const char* name;
  int intensity;
  double pauseAtMs;  // 0: no pause
  double pauseMs;
  double delayMs;    // the swarm timer's delay
  int thirteenthAt;  // the tick that brings the 13th
};

class Swarm : public testing::TestWithParam<SwarmCase> {};

// The swarm's arrivals are taken off the field as they come, so that none collides: only
// the timer is watched. The start time of each arrival is kept.
TEST_P(Swarm, BringsThirteenTimerArrivalsWhateverThePauses) {
  const SwarmCase& c = GetParam();
  GameHarness h;
  auto level = startSwarm(h, c.intensity);
  ASSERT_TRUE(level);
  const double start = h.services().scheduler.now();
  EXPECT_DOUBLE_EQ(level->primaryAircraftSpacing, c.delayMs);
  for (int slot = 0; slot < 2; ++slot) level->pool.aircraft[slot]->recycle();
  std::vector<double> madeAt;
  int lastCount = 0;
  bool paused = false;
  for (double t = 0; t < 200000; t += 10) {
    if (c.pauseAtMs > 0 && !paused && t >= c.pauseAtMs && t < c.pauseAtMs + c.pauseMs) {
      level->bar.infoBar->pauseButton_clicked();
      paused = true;
    }
    if (paused && t >= c.pauseAtMs + c.pauseMs) {
      level->bar.infoBar->pauseButton_clicked();
      paused = false;
    }
    h.advance(10);
    if (level->swarmArrivals != lastCount) {
      lastCount = level->swarmArrivals;
      madeAt.push_back(h.services().scheduler.now() - start);
      for (const auto& a : level->pool.aircraft)
        if (a->active) a->recycle();
    }
  }
  ASSERT_EQ(madeAt.size(), 13u);
  EXPECT_TRUE(alertTexts(h).empty());
  EXPECT_NEAR(madeAt.back(), c.thirteenthAt * c.delayMs, 11) << "the 13th arrival";
  EXPECT_FALSE(level->primaryAircraft_timer->running()) << "the timer has ended";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Swarm,
    testing::Values(SwarmCase{"IntensityFive", 5, 0, 0, 6000, 13},
                    // 4560 ms: the first tick falls in the 5000 ms frozen start.
                    SwarmCase{"IntensityEight", 8, 0, 0, 4560, 14},
                    // Paused from 20 s to 50 s: the ticks at 24, 30, 36, 42 and 48 s are lost.
                    SwarmCase{"ThroughAPause", 5, 20000, 30000, 6000, 18}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwarmCount, TheStripCountsDownFromFifteenAndTheFifteenthTouchdownWins) {
  GameHarness h;
  auto level = startSwarm(h, 5);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->strip()->value->text, "15") << "from the start, in the frozen start too";
  h.advance(6000);
  for (int landed = 1; landed <= 14; ++landed) level->planeCounter();
  EXPECT_EQ(level->strip()->value->text, "1");
  EXPECT_TRUE(alertTexts(h).empty());
  h.advance(1000);
  EXPECT_EQ(level->strip()->value->text, "1") << "the tick leaves the count alone";
  level->planeCounter();
  EXPECT_EQ(level->strip()->value->text, "0");
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0], "Excellent skills!  You successfully landed a huge heap of airplanes!");
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge6"));
}

// The two first arrivals are part of the swarm: left on their approaches, both touch down
// and the strip reads 13.
TEST(SwarmCount, TheFirstTwoArrivalsCountAtTheirThresholds) {
  GameHarness h;
  auto level = startSwarm(h, 5);
  ASSERT_TRUE(level);
  level->primaryAircraft_timer->stop();
  for (int s = 0; s < 180 && level->arrivalCount > 13; ++s) h.advance(1000);
  EXPECT_EQ(level->strip()->value->text, "13");
  EXPECT_TRUE(alertTexts(h).empty());
}

}  // namespace

// Airport 1's shift scenarios in tools/sim/scenarios: the openings of runway 05 and the
// helipad with their special arrivals on their own timers, the snow episode with weather on,
// and the game over at the third crash with its alert and the level's close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/sim/SimOutput.h"

namespace {

using sim_test::eventsOf;
using sim_test::has;

// The frame of the first line that holds `part`, or -1.
int firstFrame(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return std::stoi(l.substr(8));
  return -1;
}

TEST(Airport1Scenarios, RunwayO5AndTheHelipadOpenAndTheirArrivalsComeOnTheirTimers) {
  auto e = eventsOf("airport1_openings");
  // The counters are forced after frame 100 and 200; the ticks of 5 s and 9 s see them.
  EXPECT_TRUE(has(e, "# frame 0: prop add Construction"));
  EXPECT_TRUE(has(e, "# frame 0: prop add HelipadCover_1"));
  EXPECT_TRUE(has(
      e, "# frame 119: openPopup \"\\nCongratulations, you've unlocked a new runway!\" supervisor_happy"));
  EXPECT_TRUE(has(e, "# frame 119: prop remove Construction"));
  EXPECT_TRUE(has(e, "# frame 119: unlock 1 1"));
  EXPECT_TRUE(has(e, "# frame 215: openPopup \"\\nYou've unlocked the helipad!\" supervisor_happy"));
  EXPECT_TRUE(has(e, "# frame 215: prop remove HelipadCover_1"));
  EXPECT_TRUE(has(e, "# frame 215: unlock 1 2"));
  // 150000 and 210000 ms after the shift's start: frames 3599 and 5039.
  EXPECT_EQ(firstFrame(e, " Runway_05_arrival "), 3599);
  EXPECT_EQ(firstFrame(e, " Helicopter_arrival Apache"), 5039);
}

TEST(Airport1Scenarios, WithWeatherTheSnowComesAt70MovementsAndGoesAt82) {
  auto e = eventsOf("airport1_snow");
  EXPECT_TRUE(has(
      e, "# frame 119: openPopup \"\\nThe weather office says the snow is on it's way!\" supervisor_happy"));
  EXPECT_TRUE(has(e, "# frame 119: prop add SnowOverlay1"));
  EXPECT_TRUE(has(e, "# frame 119: prop add SpriteSheet_snow"));
  EXPECT_TRUE(has(e, "# frame 407: prop remove SnowOverlay1"));
  EXPECT_TRUE(has(e, "# frame 407: prop remove SpriteSheet_snow"));
  EXPECT_EQ(std::count_if(e.begin(), e.end(),
                          [](const std::string& l) { return l.find("prop add Snow") != std::string::npos; }),
            1);
}

TEST(Airport1Scenarios, TheThirdCrashEndsTheShiftWithTheAlertAndItsOkClosesTheLevel) {
  auto e = eventsOf("airport1_game_over");
  EXPECT_TRUE(has(e, "# frame 23: openPopup \"\\nOUCH!  Please be careful!\" supervisor_angry"));
  EXPECT_TRUE(has(
      e, "# frame 47: openPopup \"\\nTwo crashes.  One more, and your shift is OVER!\" supervisor_angry"));
  // The third crash at frame 68 is counted by the tick of 3 s (frame 71); 4000 ms later:
  EXPECT_TRUE(has(e, "# frame 167: openAlert false \"\\nYou've had three crashes, game over.  Try again?\""));
  EXPECT_EQ(firstFrame(e, "openAlert"), 167);
  EXPECT_TRUE(has(e, "# frame 300: close showProfile"));
  EXPECT_TRUE(has(e, "# frame 300: highScore 1 1 0"));
}

}  // namespace

// Airport 3's scenarios in tools/sim/scenarios: the facility openings with their streams and
// the hurricane with weather on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sim/SimOutput.h"

namespace {

using sim_test::eventsOf;
using sim_test::has;
using sim_test::with;

// Reads the event lines of three simulated airport 3 runs and checks what happened at which frame.
// eventsOf() gives the lines of one scenario, has() looks for a given line and with() picks out
// those that contain a text. The runs have 24 frames a second counted from 0, so the tick of 5 s
// is frame 5 x 24 - 1 = 119.
TEST(CareerScenarios, Airport3sFloatBaseAndHelipadOpenAndTheirStreamsComeOnTheirTicks) {
  auto e = eventsOf("airport3_facilities");
  EXPECT_TRUE(has(e,
                  "# frame 119: openPopup \"\\nCongratulations, you've unlocked the float plane base!\" "
                  "supervisor_happy"));
  EXPECT_TRUE(has(e, "# frame 119: prop remove FloatDockCover"));
  EXPECT_TRUE(has(e, "# frame 119: unlock 3 1"));
  EXPECT_TRUE(has(e, "# frame 215: prop remove HelipadCover_3"));
  EXPECT_TRUE(has(e, "# frame 215: unlock 3 2"));
  auto floats = with(e, " FloatPlane_arrival ");
  ASSERT_FALSE(floats.empty());
  // 150 s is frame 150 x 24 - 1 = 3599. The prefix stops before the slot number, which depends on
  // the traffic.
  EXPECT_EQ(floats[0].rfind("# frame 3599: spawn slot ", 0), 0u) << floats[0];
  EXPECT_NE(floats[0].find(" FloatPlane_"), std::string::npos);
  auto helicopters = with(e, " Helicopter_arrival ");
  ASSERT_FALSE(helicopters.empty());
  EXPECT_EQ(helicopters[0].rfind("# frame 5039: spawn slot ", 0), 0u) << helicopters[0];
}

TEST(CareerScenarios, Airport3sHurricaneComesWithWeatherAndNotWithout) {
  auto storm = eventsOf("airport3_hurricane");
  EXPECT_TRUE(has(storm,
                  "# frame 119: openPopup \"\\nThe weather office says a hurricane is on it's way.\" "
                  "supervisor_happy"));
  const std::vector<std::string> props = {
      "# frame 143: prop add rainSpriteSheet",     "# frame 143: prop add spriteSheetCloud",
      "# frame 167: prop add floodOverlay",        "# frame 191: prop remove rainSpriteSheet",
      "# frame 191: prop remove spriteSheetCloud", "# frame 239: prop remove floodOverlay"};
  std::vector<std::string> weather;
  // The covers' lines are left out, because the facility openings write them whatever the weather.
  // The rest is compared as a whole, so order and number count too.
  for (const auto& l : storm)
    if (l.find("prop ") != std::string::npos && l.find("Cover") == std::string::npos) weather.push_back(l);
  EXPECT_EQ(weather, props);
  auto calm = eventsOf("airport3_no_weather");
  EXPECT_TRUE(with(calm, "hurricane").empty());
  EXPECT_TRUE(with(calm, "rainSpriteSheet").empty());
  EXPECT_TRUE(with(calm, "floodOverlay").empty());
  EXPECT_TRUE(has(calm, "# frame 119: unlock 3 1"));  // the rest of the script as usual
}

}  // namespace

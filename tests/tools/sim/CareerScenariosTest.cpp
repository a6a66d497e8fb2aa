// The scenarios of airports 2, 3 and 6 in tools/sim/scenarios: the guests, the facility
// openings with their streams, the hurricane with weather on and off, the snow clearing
// chain through a pause with its fine, and the snowfall that comes while a chain runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "SimOutput.h"

namespace {

// Runs the scenario and keeps the lines that begin with "# ", dropping the per-aircraft rows. The
// frame number stays in each line, so the tests below pin both what happened and when.
std::vector<std::string> eventsOf(const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(sim_test::runScenarioFile(name));
  for (std::string l; std::getline(in, l);)
    if (l.rfind("# ", 0) == 0) lines.push_back(l);
  return lines;
}

// The lines holding `part`, in order.
std::vector<std::string> with(const std::vector<std::string>& lines, const std::string& part) {
  // The match may sit anywhere in the line. Callers put spaces around a word, as in "
  // FloatPlane_arrival ", to match it whole, and an empty result means the event did not occur.
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) out.push_back(l);
  return out;
}

// Compares whole lines, so the frame number, the quoting and the speaker at the end must agree to
// the character.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// These four are event texts without their "# frame N: " start; the tests put the expected frame
// in front. The inner quotes are part of the text, since the runner quotes an argument that has
// spaces.
const std::string notice34 =
    "openPopup \"Runway 34 snow removal in progress.  Do not use runway 34!\" supervisor_neutral";
const std::string open34 = "openPopup \"Runway 34 has been cleared and is now open.\" supervisor_neutral";
const std::string notice27 =
    "openPopup \"Runway 27 snow removal in progress.  Do not use runway 27!\" supervisor_neutral";
// The doubled backslash stands for the two characters \n in the output: the runner writes a line
// break that way to keep an event on one line.
const std::string bothOpen =
    "openPopup \"\\nBoth runways have been cleared, and are open once again.\" supervisor_neutral";

// The frames follow from 24 to a second, counted from 0, so what happens at second t shows at
// frame 24 * t - 1: 119 is 5 s and 215 is 9 s.
TEST(CareerScenarios, Airport2sA380ComesAtFiveMovementsAndTheConcordeAt130WithItsAward) {
  auto e = eventsOf("airport2_guests");
  EXPECT_TRUE(has(e,
                  "# frame 119: openPopup \"A new Airbus A380 service will be commencing very soon!\" "
                  "supervisor_happy"));
  EXPECT_TRUE(has(e, "# frame 119: spawn slot 2 Runway_03_arrival A380_white"));
  EXPECT_TRUE(has(
      e, "# frame 215: openPopup \"Expect to see the Concorde fly in here very soon!\" supervisor_happy"));
  EXPECT_TRUE(has(e, "# frame 215: spawn slot 3 Runway_03_arrival Concorde"));
  // Comparing the whole list, not looking for one line, also shows that the run gave no second
  // award.
  EXPECT_EQ(with(e, "achievements"), std::vector<std::string>{"# frame 215: achievements concorde"});
}

// Each opening is checked by its cover being removed and its unlock line (airport, then number) on
// the same frame. The first float plane then comes at frame 3599 (150 s) and the first helicopter
// at 5039 (210 s).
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
  // Just the start of the line is compared, because the slot is left open here. The assertion
  // above has to come first, as floats[0] does not exist in an empty list.
  EXPECT_EQ(floats[0].rfind("# frame 3599: spawn slot ", 0), 0u) << floats[0];
  EXPECT_NE(floats[0].find(" FloatPlane_"), std::string::npos);
  auto helicopters = with(e, " Helicopter_arrival ");
  ASSERT_FALSE(helicopters.empty());
  EXPECT_EQ(helicopters[0].rfind("# frame 5039: spawn slot ", 0), 0u) << helicopters[0];
}

// Plays two scenarios, one with the storm and one without. The second must lack the storm's popup
// and pictures yet still unlock the float base at the same frame, so turning weather off must not
// stop the rest of the script.
TEST(CareerScenarios, Airport3sHurricaneComesWithWeatherAndNotWithout) {
  auto storm = eventsOf("airport3_hurricane");
  EXPECT_TRUE(has(storm,
                  "# frame 119: openPopup \"\\nThe weather office says a hurricane is on it's way.\" "
                  "supervisor_happy"));
  // The storm's pictures in order, one step at each of 6, 7, 8 and 10 s: rain and cloud come, the
  // flood follows, rain and cloud go, then the flood goes.
  const std::vector<std::string> props = {
      "# frame 143: prop add rainSpriteSheet",     "# frame 143: prop add spriteSheetCloud",
      "# frame 167: prop add floodOverlay",        "# frame 191: prop remove rainSpriteSheet",
      "# frame 191: prop remove spriteSheetCloud", "# frame 239: prop remove floodOverlay"};
  // Gathers the prop lines except those of the facility covers, which the same run also removes.
  // The comparison below then fails on a missing, extra or reordered picture.
  std::vector<std::string> weather;
  for (const auto& l : storm)
    if (l.find("prop ") != std::string::npos && l.find("Cover") == std::string::npos) weather.push_back(l);
  EXPECT_EQ(weather, props);
  auto calm = eventsOf("airport3_no_weather");
  EXPECT_TRUE(with(calm, "hurricane").empty());
  EXPECT_TRUE(with(calm, "rainSpriteSheet").empty());
  EXPECT_TRUE(with(calm, "floodOverlay").empty());
  EXPECT_TRUE(has(calm, "# frame 119: unlock 3 1"));  // the rest of the script as usual
}

// With the snowfall at 2 s, a step d seconds later falls at frame 24 * (2 + d) - 1: 30 s gives
// 767, 50 s gives 1247 and 215 s gives 5207. The pause in the scenario must not shift these
// frames.
TEST(CareerScenarios, Airport6sClearingChainRunsThroughAPauseAndFinesALandingOnThePloughedRunway) {
  auto e = eventsOf("airport6_clearing");
  // The snowfall at 2 s (frame 47); the chain's steps 30, 50, 120, 145 and 215 s later.
  EXPECT_TRUE(has(e, "# frame 47: prop add overlay34"));
  EXPECT_TRUE(has(e, "# frame 47: prop add overlay27"));
  EXPECT_TRUE(has(e, "# frame 767: " + notice34));
  EXPECT_TRUE(has(e, "# frame 1247: prop play overlay34"));
  EXPECT_TRUE(has(e, "# frame 2927: prop remove overlay34"));
  EXPECT_TRUE(has(e, "# frame 2927: " + open34));
  EXPECT_TRUE(has(e, "# frame 2927: " + notice27));
  EXPECT_TRUE(has(e, "# frame 3527: prop play overlay27"));
  EXPECT_TRUE(has(e, "# frame 5207: prop remove overlay27"));
  EXPECT_TRUE(has(e, "# frame 5207: " + bothOpen));
  // The arrival held by the pause lands on runway 34 while it is closed: popup and fine.
  auto fines = with(e, "Do not use runway 34!!");
  // The two exclamation marks in the search text tell this popup from the clearing notice, which
  // ends in one. The size is asserted before fines[0] is read.
  ASSERT_EQ(fines.size(), 1u);
  // "# frame " is 8 characters long, so the number starts at index 8, and stoi stops at the colon
  // after it.
  const int frame = std::stoi(fines[0].substr(8));
  // The exact landing frame is left open. It must lie after the ploughing of runway 34 starts and
  // before the runway opens, and the fine must be booked on the same frame as the popup.
  EXPECT_GT(frame, 1247);
  EXPECT_LT(frame, 2927);
  EXPECT_TRUE(has(e, "# frame " + std::to_string(frame) + ": adjustCount adjustment -10000"));
}

// The second snowfall comes at frame 1511 and restarts the chain from there: 30 s later is 1511 +
// 720 = 2231, 50 s is 2711, 120 s is 4391 and 215 s is 6671.
TEST(CareerScenarios, Airport6sSecondSnowfallDuringAChainStartsOneNewChain) {
  auto e = eventsOf("airport6_second_snowfall");
  // Adds and removes of the two overlays; the prop play lines are put between them below. At frame
  // 1511 the old overlays go before the new ones come, so a second snowfall does not stack
  // pictures.
  const std::vector<std::string> overlays = {
      "# frame 47: prop add overlay34",      "# frame 47: prop add overlay27",
      "# frame 1511: prop remove overlay34", "# frame 1511: prop remove overlay27",
      "# frame 1511: prop add overlay34",    "# frame 1511: prop add overlay27",
      "# frame 4391: prop remove overlay34", "# frame 6671: prop remove overlay27"};
  EXPECT_EQ(
      with(e, " overlay"),
      (std::vector<std::string>{overlays[0], overlays[1], "# frame 1247: prop play overlay34", overlays[2],
                                overlays[3], overlays[4], overlays[5], "# frame 2711: prop play overlay34",
                                overlays[6], "# frame 4991: prop play overlay27", overlays[7]}));
  // The first chain's steps after the second snowfall never come: one notice of each kind
  // per chain (a popup shown after a queue is reported again when it shows).
  EXPECT_TRUE(has(e, "# frame 767: " + notice34));
  EXPECT_TRUE(has(e, "# frame 2231: " + notice34));
  // Had the first chain gone on, it would have opened runway 34 at frame 2927 as well, making two
  // such lines.
  EXPECT_EQ(with(e, "Runway 34 has been cleared").size(), 1u);
  EXPECT_TRUE(has(e, "# frame 4391: " + open34));
  EXPECT_TRUE(has(e, "# frame 6671: " + bothOpen));
}

}  // namespace

// The challenge scenarios in tools/sim/scenarios: challenges 2, 3, 4 and 11 played to their
// success and to their failure, read back from the runner's event lines (strip, countdown,
// result alert, completion).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"

namespace {

// The event lines of a scenario with their frame numbers cut ("strip ...", "countdown ...").
std::vector<std::string> events(const std::string& name) {
  std::ifstream file(std::string(ATC_SOURCE_DIR) + "/tools/sim/scenarios/" + name + ".json");
  EXPECT_TRUE(file) << name;
  std::stringstream text;
  text << file.rdbuf();
  std::ostringstream out, err;
  EXPECT_EQ(sim::runScenarioText(text.str(), out, err), 0) << err.str();
  std::vector<std::string> found;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# frame ", 0) != 0) continue;
    found.push_back(line.substr(line.find(": ") + 2));
  }
  return found;
}

int count(const std::vector<std::string>& ev, const std::string& prefix) {
  int n = 0;
  for (const auto& e : ev) n += e.rfind(prefix, 0) == 0;
  return n;
}

struct Case {
  const char* scenario;
  const char* firstStrip;
  const char* alert;       // the one result alert (quoted as the runner writes it)
  const char* completion;  // the completion line, or nullptr
  bool countdownEnds;      // the countdown reaches 0:00
};

class ChallengeScenarios : public testing::TestWithParam<Case> {};

TEST_P(ChallengeScenarios, EndWithTheirResult) {
  const Case& c = GetParam();
  const auto ev = events(c.scenario);
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(count(ev, std::string("strip ") + c.firstStrip), 1) << c.scenario;
  EXPECT_EQ(count(ev, "openAlert "), 1) << c.scenario;
  EXPECT_EQ(count(ev, std::string("openAlert false ") + c.alert), 1) << c.scenario;
  if (c.completion) {
    EXPECT_EQ(count(ev, c.completion), 1) << c.scenario;
  } else {
    EXPECT_EQ(count(ev, "challenges "), 0) << c.scenario;
  }
  EXPECT_EQ(count(ev, "countdown 0:00"), c.countdownEnds ? 1 : 0) << c.scenario;
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ChallengeScenarios,
    testing::Values(
        Case{"challenge2_success", "\"LAST 5 MINUTES WITH NO CRASHES!\" \"\"",
             "\"Congratulations!  Not many controllers can ride that bull for 5 straight minutes.  You are a "
             "machine!\"",
             "challenges 2", true},
        Case{"challenge2_failure", "\"LAST 5 MINUTES WITH NO CRASHES!\" \"\"",
             "\"\\nOoooh! That hurts. Practice will make you perfect. Try again?\"", nullptr, false},
        Case{"challenge3_success", "\"NUMBER OF WAITING AIRCRAFT:\" 0",
             "\"Now THAT'S a lot of holding airplanes.  A lot of grumpy passengers, I'll bet.  Hah!  Great "
             "job on "
             "this one!\"",
             "challenges 3", true},
        Case{"challenge3_failure", "\"NUMBER OF WAITING AIRCRAFT:\" 0",
             "\"\\nWhoops!  You allowed an aircraft to land at a closed airfield. Try again?\"", nullptr,
             false},
        Case{"challenge4_success", "\"TOTAL PLANES ON THE SCREEN\" 0",
             "\"\\nNice job!  You successfully accumulated 25 airplanes on the screen at once.\"",
             "challenges 4", false},
        Case{"challenge4_failure", "\"TOTAL PLANES ON THE SCREEN\" 0",
             "\"Hey, it's a finite amount of airspace.  There are only so many places you can store "
             "airplanes.  "
             "Try again?\"",
             nullptr, false},
        Case{"challenge11_success", "\"TOTAL PLANES MOVED:\" 0", "\"\\nFifty planes moved!  Nice work!\"",
             "challenges 11", false},
        Case{"challenge11_failure", "\"TOTAL PLANES MOVED:\" 0",
             "\"Hey, that's what happens when everybody is in a rush!\"", nullptr, false}),
    [](const auto& info) { return std::string(info.param.scenario); });

// The clock challenges count their countdown down second by second from the end of the
// frozen start, and the failure of challenge 4 comes 4000 ms after the tick that saw its
// first collision, once, though a second collision follows.
TEST(ChallengeScenarioLines, TheCountdownShowsEverySecondAndOneFailureFollowsTwoCollisions) {
  const auto two = events("challenge2_success");
  EXPECT_EQ(count(two, "countdown "), 301);
  EXPECT_EQ(count(two, "countdown 05:00"), 1);
  EXPECT_EQ(count(two, "countdown 00:01"), 1);
  EXPECT_EQ(count(two, "countdown 00:00"), 0);
  const auto four = events("challenge4_failure");
  EXPECT_EQ(count(four, "adjustCount crash"), 2);
  EXPECT_EQ(count(four, "openAlert "), 1);
}

}  // namespace

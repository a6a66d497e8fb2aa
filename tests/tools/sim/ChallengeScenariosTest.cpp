// The challenge scenarios in tools/sim/scenarios: every challenge played to its success and
// to its failure, read back from the runner's event lines (strip, countdown,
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
  // ATC_SOURCE_DIR comes from the build, so the scenario is found whatever folder the test runs
  // in.
  std::ifstream file(std::string(ATC_SOURCE_DIR) + "/tools/sim/scenarios/" + name + ".json");
  // EXPECT is used because this function returns a value, and the ASSERT macros of GoogleTest need
  // a void function.
  EXPECT_TRUE(file) << name;
  std::stringstream text;
  text << file.rdbuf();
  std::ostringstream out, err;
  // A scenario that is refused returns a nonzero code, and the runner's reason is then printed
  // with the failure.
  EXPECT_EQ(sim::runScenarioText(text.str(), out, err), 0) << err.str();
  std::vector<std::string> found;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# frame ", 0) != 0) continue;
    // Turns "# frame 119: openAlert false ..." into "openAlert false ...", so that counting does
    // not depend on when an event came.
    found.push_back(line.substr(line.find(": ") + 2));
  }
  return found;
}

// Matches the start of an event. A short prefix such as "countdown " gathers a whole kind of
// event, and a longer one picks out a single text.
int count(const std::vector<std::string>& ev, const std::string& prefix) {
  int n = 0;
  for (const auto& e : ev) n += e.rfind(prefix, 0) == 0;
  return n;
}

// One row of the table below: the scenario to play and what its event lines must hold. The texts
// are written as they appear in the output, with their quotes and with a line break as the two
// characters \n.
struct Case {
  const char* scenario;
  // The strip's label and its starting value, which must be shown exactly once.
  const char* firstStrip;
  const char* alert;       // the one result alert (quoted as the runner writes it)
  const char* completion;  // the completion line, or nullptr
  // True where the time runs out, which is a success in challenges 2 and 3 and a failure in 5 and
  // 7.
  bool countdownEnds;      // the countdown reaches 0:00
};

// The failure alert shared by the crash-collecting challenges 8, 9 and 12, which are lost when an
// aircraft gets away.
const char* const airspace = "\"\\nYou allowed an aircraft to leave your airspace. Try this again?\"";

// Has no state of its own; it just carries a Case to the test body.
class ChallengeScenarios : public testing::TestWithParam<Case> {};

// Plays one scenario and checks the strip it starts with, its single result alert, its completion
// line and whether its countdown ran out.
TEST_P(ChallengeScenarios, EndWithTheirResult) {
  const Case& c = GetParam();
  const auto ev = events(c.scenario);
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(count(ev, std::string("strip ") + c.firstStrip), 1) << c.scenario;
  // This count takes in alerts of every kind and the next one the expected text. Both being 1
  // means that no other alert opened.
  EXPECT_EQ(count(ev, "openAlert "), 1) << c.scenario;
  EXPECT_EQ(count(ev, std::string("openAlert false ") + c.alert), 1) << c.scenario;
  // A failed challenge must write no completion line at all, for any challenge, so the shorter
  // prefix is used in the other branch.
  if (c.completion) {
    EXPECT_EQ(count(ev, c.completion), 1) << c.scenario;
  } else {
    EXPECT_EQ(count(ev, "challenges "), 0) << c.scenario;
  }
  // Looks for the one-digit form "0:00". The lines before it may have two-digit minutes, and
  // "countdown 00:00" does not start with this prefix.
  EXPECT_EQ(count(ev, "countdown 0:00"), c.countdownEnds ? 1 : 0) << c.scenario;
}

// Each challenge has a success row and a failure row. The function at the end names a test after
// its scenario, so scenario names must be unique and hold just letters, digits and underscores, as
// GoogleTest requires.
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
             "\"Hey, that's what happens when everybody is in a rush!\"", nullptr, false},
        Case{"challenge1_success", "\"PLANES LANDED IN LAST 30 SECONDS:\" 0",
             "\"\\nNice job!  You successfully landed 5 aircraft within 30 seconds!\"", "challenges 1",
             false},
        Case{"challenge1_failure", "\"PLANES LANDED IN LAST 30 SECONDS:\" 0",
             "\"\\nThat crash is coming right out of your paycheque!  Try again?\"", nullptr, false},
        Case{"challenge5_success", "\"PLANES WAITING TO DEPART:\" 20",
             "\"Terrific work!  You successfully flushed 20 departures in less than 3 minutes.\"",
             "challenges 5", false},
        Case{"challenge5_failure", "\"PLANES WAITING TO DEPART:\" 20",
             "\"Time's up! You moved 2 departures.  Try again?\"", nullptr, true},
        Case{"challenge6_success", "\"ARRIVALS WAITING TO LAND:\" 15",
             "\"Excellent skills!  You successfully landed a huge heap of airplanes!\"", "challenges 6",
             false},
        Case{"challenge6_failure", "\"ARRIVALS WAITING TO LAND:\" 15",
             "\"\\nCrash!  Happens to the best of us. Try again?\"", nullptr, false},
        Case{"challenge7_success", "\"            TARGETS REMAINING:\" 10",
             "\"\\nChallenge Complete!  All 10 targets successfully deleted.\"", "challenges 7", false},
        Case{"challenge7_failure", "\"            TARGETS REMAINING:\" 10",
             "\"8 targets remaining.  Try again?\"", nullptr, true},
        Case{"challenge8_success", "\"CRASHES IN LAST 30 SECONDS:\" 0",
             "\"Nice job!  You have achieved 3 crashes within 30 seconds!  Normally, we don't try to do "
             "this!\"",
             "challenges 8", false},
        Case{"challenge8_failure", "\"CRASHES IN LAST 30 SECONDS:\" 0", airspace, nullptr, false},
        Case{"challenge9_success", "\"CRASHES IN LAST 5 MINUTES:\" 0",
             "\"You have achieved 10 crashes within 5 minutes!  Now, please go back to keeping planes "
             "APART!\"",
             "challenges 9", false},
        Case{"challenge9_failure", "\"CRASHES IN LAST 5 MINUTES:\" 0", airspace, nullptr, false},
        Case{"challenge12_success", "\"TOTAL PLANES CRASHED:\" 0",
             "\"Challenge complete!  You've done what would normally be considered 'a bad job'.\"",
             "challenges 12", false},
        Case{"challenge12_failure", "\"TOTAL PLANES CRASHED:\" 0", airspace, nullptr, false}),
    [](const auto& info) { return std::string(info.param.scenario); });

// The clock challenges count their countdown down second by second from the end of the
// frozen start, and the failure of challenge 4 comes 4000 ms after the tick that saw its
// first collision, once, though a second collision follows.
TEST(ChallengeScenarioLines, TheCountdownShowsEverySecondAndOneFailureFollowsTwoCollisions) {
  const auto two = events("challenge2_success");
  // From 05:00 to 00:01 there are 300 lines, and the closing "0:00" makes 301. A skipped or
  // repeated second would change the total.
  EXPECT_EQ(count(two, "countdown "), 301);
  EXPECT_EQ(count(two, "countdown 05:00"), 1);
  EXPECT_EQ(count(two, "countdown 00:01"), 1);
  EXPECT_EQ(count(two, "countdown 00:00"), 0);
  const auto four = events("challenge4_failure");
  // Both collisions must be booked for this to prove anything: the second comes with the failure
  // already decided and must not open another alert.
  EXPECT_EQ(count(four, "adjustCount crash"), 2);
  EXPECT_EQ(count(four, "openAlert "), 1);
}

// What the goals count on the way: the strip's steps of challenges 1, 5 and 6 down or up to
// the end, challenge 7's ten hits, and challenge 12's strip at four aircraft once a third
// aircraft has met a wreck.
TEST(ChallengeScenarioLines, TheGoalsCountEveryStepToTheirEnd) {
  // The strip must show each value from 1 to 5 once, so a landing that is counted twice or skipped
  // is caught.
  const auto one = events("challenge1_success");
  for (const char* n : {"1", "2", "3", "4", "5"})
    EXPECT_EQ(count(one, std::string("strip \"PLANES LANDED IN LAST 30 SECONDS:\" ") + n), 1) << n;
  const auto five = events("challenge5_success");
  EXPECT_EQ(count(five, "adjustCount departure"), 20);
  // The strip shows its starting value of 20 and then one line for each departure down to 0, which
  // makes 21.
  EXPECT_EQ(count(five, "strip \"PLANES WAITING TO DEPART:\""), 21);
  EXPECT_EQ(count(five, "spawn slot"), 20) << "the twenty placed at the start, no arrival";
  const auto six = events("challenge6_success");
  // Counted the same way: 15 down to 0 is 16 lines.
  EXPECT_EQ(count(six, "strip \"ARRIVALS WAITING TO LAND:\""), 16);
  const auto seven = events("challenge7_success");
  // Ten targets are added and ten hit, so none is replaced or hit twice over the run.
  EXPECT_EQ(count(seven, "target add"), 10);
  EXPECT_EQ(count(seven, "target hit"), 10);
  const auto twelve = events("challenge12_success");
  // The strip counts aircraft and not collisions, so it reads 4 while two crashes are booked.
  EXPECT_EQ(count(twelve, "strip \"TOTAL PLANES CRASHED:\" 4"), 1);
  EXPECT_EQ(count(twelve, "adjustCount crash"), 2);
}

}  // namespace

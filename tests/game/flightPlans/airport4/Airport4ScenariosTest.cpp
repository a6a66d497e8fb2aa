// The airport-4 scenarios in tools/sim/scenarios: the story at forced movement counts, the
// shuttle guest with its trophy, and no shuttle with a full pool, read from the event lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "tools/sim/SimOutput.h"

namespace {

struct Line {
  int frame;
  std::string event;  // what follows "# frame F: "
};

struct SimRun {
  std::vector<Line> events;
  std::vector<std::vector<std::string>> states;  // the state lines, split
  // The frames of the events that start with `prefix`.
  std::vector<int> framesOf(const std::string& prefix) const {
    std::vector<int> out;
    for (const auto& e : events)
      if (e.event.rfind(prefix, 0) == 0) out.push_back(e.frame);
    return out;
  }
  int first(const std::string& prefix) const {
    auto f = framesOf(prefix);
    return f.empty() ? -1 : f.front();
  }
};

SimRun run(const std::string& name) {
  SimRun r;
  std::istringstream lines(sim_test::runScenarioFile(name));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# frame ", 0) == 0) {
      const size_t colon = line.find(": ");
      r.events.push_back({std::stoi(line.substr(8, colon - 8)), line.substr(colon + 2)});
    } else {
      r.states.push_back(sim_test::split(line));
    }
  }
  return r;
}

TEST(Airport4Scenarios, TheStoryComesRowByRowAtItsCountsAndEndsWithTheOneSeeker) {
  const SimRun r = run("airport4_story");
  // The counts are forced one row a second after frame 10 + 24 k; each row acts at the tick
  // that follows, frame 23 + 24 k.
  const std::vector<std::string> story = {
      "openPopup \"\\nThe military will hold training exercises",
      "prop add MilitaryTraining",
      "",  // 15: the spacing change
      "openPopup \"\\nThe military has announced top-secret experiments",
      "openPopup \"\\nPassengers are reporting strange sightings",
      "openPopup \"\\nTower, we're seeing a very unusual weather phenomenon",
      "openPopup \"We're getting reports of a strange red glow",
      "prop add SkyGas",
      "openPopup \"\\nTower, something bright just flashed",
      "openPopup \"\\nPassengers report very bright flashes",
      "prop add LightFlash",
      "",
      "",
      "",
      "openPopup \"\\nTower, we have an unidentified flying object",
      "openPopup \"\\nAnother UFO sighting",
      "prop add UFO",
      "",  // 73: the spacing change
      "openPopup \"\\nTower... our aircraft is being taken over",
      "openPopup \"\\nHelp!  Somebody, please help us!",
      "openPopup \"\\nThe military will shortly test an experimental missile.",
      "prop add Missile",
      "",
      "",
  };
  for (size_t k = 0; k < story.size(); ++k) {
    if (story[k].empty()) continue;
    EXPECT_EQ(r.first(story[k]), 23 + 24 * static_cast<int>(k)) << story[k];
  }
  const std::vector<int> flashes = {263, 287, 311, 335};
  EXPECT_EQ(r.framesOf("prop add LightFlash"), flashes);
  const std::vector<int> missiles = {527, 551, 575};
  EXPECT_EQ(r.framesOf("prop add Missile"), missiles);
  // Each missile leaves 58 frames after its firing's frame; the third's end launches the seeker.
  const std::vector<int> ends = {585, 609, 633};
  EXPECT_EQ(r.framesOf("prop remove Missile"), ends);
  ASSERT_EQ(r.framesOf("prop add HeatSeeker"), std::vector<int>{633});
  // It hits the holding aircraft: a crash line and no booking; the closing message 5 s after.
  ASSERT_EQ(r.framesOf("crash slot 0").size(), 1u);
  EXPECT_EQ(r.first("prop remove HeatSeeker"), r.first("crash slot 0"));
  EXPECT_TRUE(r.framesOf("adjustCount crash").empty());
  EXPECT_EQ(r.first("openPopup \"\\nThe missile experiment has gone terribly wrong!"), 633 + 120);
}

TEST(Airport4Scenarios, TheShuttleComesAt130WithItsSpawnLineAndTrophy) {
  const SimRun r = run("airport4_shuttle");
  // The story's seeker found slot 0 idle and left at once, without a crash.
  EXPECT_EQ(r.framesOf("prop add HeatSeeker"), std::vector<int>{81});
  EXPECT_EQ(r.framesOf("prop remove HeatSeeker"), std::vector<int>{82});
  EXPECT_TRUE(r.framesOf("crash").empty());
  EXPECT_EQ(r.framesOf("spawn slot 0 Runway_10_arrival SpaceShuttle"), std::vector<int>{119});
  EXPECT_EQ(r.framesOf("achievements shuttle"), std::vector<int>{119});
  EXPECT_EQ(
      r.framesOf(
          "openPopup \"The space shuttle is coming!  Be cautious of it's high speed!\" supervisor_happy"),
      std::vector<int>{119});
  EXPECT_EQ(r.framesOf("unlock 5 0").size(), 1u);  // the hundred row, in the same tick before it
  // It flies runway 10's approach at its own speed and lands.
  std::vector<std::string> phases;
  for (const auto& s : r.states)
    if (s.size() >= 11 && s[1] == "0" && (phases.empty() || phases.back() != s[8])) phases.push_back(s[8]);
  const std::vector<std::string> road = {"inbound", "final_approach", "landing_roll"};
  ASSERT_GE(phases.size(), road.size());
  EXPECT_EQ(std::vector<std::string>(phases.begin(), phases.begin() + 3), road);
  EXPECT_EQ(r.first("adjustCount arrival"), 958);
}

TEST(Airport4Scenarios, WithAFullPoolNoShuttleComesAndNoTrophyIsWritten) {
  const SimRun r = run("airport4_shuttle_full_pool");
  EXPECT_TRUE(r.framesOf("spawn").empty());
  EXPECT_TRUE(r.framesOf("achievements").empty());
  EXPECT_TRUE(r.framesOf("openPopup \"The space shuttle is coming!").empty());
  EXPECT_EQ(r.framesOf("prop add Missile").size(), 3u);  // the story of the same tick ran
}

}  // namespace

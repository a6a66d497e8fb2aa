// The scenario keys of a shift's settings, the level commands and the event lines of the
// shift's start, spawns and profile writes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"

namespace {

std::vector<std::string> events(const std::string& scenario) {
  std::ostringstream out, err;
  EXPECT_EQ(sim::runScenarioText(scenario, out, err), 0) << err.str();
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string l; std::getline(in, l);)
    if (l.rfind("# ", 0) == 0) lines.push_back(l);
  return lines;
}

std::vector<std::string> matching(const std::vector<std::string>& lines, const std::string& word) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find(": " + word) != std::string::npos) out.push_back(l);
  return out;
}

int frameOf(const std::string& line) {
  return std::stoi(line.substr(std::string("# frame ").size()));
}

std::string refused(const std::string& scenario) {
  std::ostringstream out, err;
  EXPECT_EQ(sim::runScenarioText(scenario, out, err), 2);
  return err.str();
}

TEST(ShiftSettings, TheOpeningAircraftAreReportedAsSpawnsOfFrameZero) {
  auto spawns = matching(events(R"({"screen": "level1", "frames": 2})"), "spawn");
  ASSERT_GE(spawns.size(), 2u);
  EXPECT_EQ(spawns[0].rfind("# frame 0: spawn slot 0 Runway_18_arrival ", 0), 0u) << spawns[0];
  EXPECT_EQ(spawns[1].rfind("# frame 0: spawn slot 1 Runway_27R_arrival ", 0), 0u) << spawns[1];
  // Without spawn timers the first aircraft leave play at once and are not reported.
  EXPECT_TRUE(
      matching(events(R"({"screen": "level1", "frames": 2, "spawnTimers": false})"), "spawn").empty());
}

TEST(ShiftSettings, TheFirstPrimaryArrivalComesAfterTheScaledBaseSpacing) {
  // Airport 1's base of 22500 ms times the intensity factor 1.5, 1 and 0.6.
  const struct {
    int intensity;
    double ms;
  } cases[] = {{0, 33750}, {5, 22500}, {10, 13500}};
  for (const auto& c : cases) {
    std::vector<std::string> spawns;
    for (const auto& line : matching(events(R"({"screen": "level1", "frames": 900, "trafficIntensity": )" +
                                            std::to_string(c.intensity) + "}"),
                                     "spawn"))
      if (frameOf(line) > 0) spawns.push_back(line);
    ASSERT_FALSE(spawns.empty()) << c.intensity;
    // Frame F runs at (F + 1) x 1000/24 ms; a timer due then runs just before it.
    EXPECT_EQ(frameOf(spawns[0]), static_cast<int>(c.ms * 24 / 1000) - 1) << c.intensity;
  }
}

TEST(ShiftSettings, TheTopLevelProfileKeysFindEveryAirportOpenedByTheLevelChooser) {
  // Airport 1's tutorial runs while airport 2 is still locked: a new profile's state, not
  // the level chooser's.
  auto hints = [](const std::string& keys) {
    return matching(events(R"({"screen": "level1", "frames": 200, "spawnTimers": false, )" + keys + "}"),
                    "openPopup")
        .size();
  };
  EXPECT_GT(hints(R"("profile": {"rank": "Trainee"})"), 0u);
  EXPECT_EQ(hints(R"("rank": "Trainee")"), 0u);
  EXPECT_GT(hints(R"("rank": "Trainee", "unlocks": {"2": -1})"), 0u);
}

TEST(ShiftSettings, BadSettingsAreRefusedWithAReason) {
  EXPECT_NE(refused(R"({"frames": 1, "trafficIntensity": 11})").find("trafficIntensity"), std::string::npos);
  EXPECT_NE(refused(R"({"frames": 1, "trafficIntensity": 2.5})").find("trafficIntensity"), std::string::npos);
  EXPECT_NE(refused(R"({"frames": 1, "levelStyle": 2})").find("levelStyle"), std::string::npos);
  EXPECT_NE(refused(R"({"frames": 1, "unlocks": {"7": 0}})").find("unlocks"), std::string::npos);
  EXPECT_NE(refused(R"({"frames": 1, "unlocks": {"1": "open"}})").find("unlocks"), std::string::npos);
}

}  // namespace

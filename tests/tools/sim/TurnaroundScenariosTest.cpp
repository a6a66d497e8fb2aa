// The turnaround scenarios in tools/sim/scenarios: at each airport one aircraft lands,
// taxis in, loads, requests taxi, pushes back, holds short, lines up, takes off and leaves,
// with exactly one arrival and one departure booked.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "SimOutput.h"

namespace {

using sim_test::split;

class TurnaroundScenario : public ::testing::TestWithParam<int> {};

TEST_P(TurnaroundScenario, LandsLoadsPushesBackHoldsLinesUpTakesOffAndLeaves) {
  std::ifstream file(std::string(ATC_SOURCE_DIR) + "/tools/sim/scenarios/turnaround_airport" +
                     std::to_string(GetParam()) + ".json");
  ASSERT_TRUE(file) << "scenario file";
  std::stringstream text;
  text << file.rdbuf();
  std::ostringstream out, err;
  ASSERT_EQ(sim::runScenarioText(text.str(), out, err), 0) << err.str();

  int arrivals = 0, departures = 0, lastFrame = -1;
  std::vector<std::string> phases;  // each phase once, in the order first met
  bool heldShort = false, linedUp = false;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# ", 0) == 0) {
      arrivals += line.find("adjustCount arrival") != std::string::npos;
      departures += line.find("adjustCount departure") != std::string::npos;
      continue;
    }
    auto f = split(line);
    ASSERT_EQ(f.size(), 11u) << line;
    lastFrame = std::stoi(f[0]);
    const std::string& phase = f[8];
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
    if (phase == "taxi_out" && f[9] == "hold_short" && std::stod(f[6]) == 0 && f[10].find("Apron") == 0)
      heldShort = true;
    if (phase == "past_hold_line" && f[9] == "line_up" && std::stod(f[6]) == 0) linedUp = true;
  }
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(departures, 1);
  EXPECT_TRUE(heldShort);
  EXPECT_TRUE(linedUp);
  // The phases of the whole turnaround, in order.
  std::vector<std::string> road = {"inbound",      "final_approach", "landing_roll", "taxi_in",
                                   "loading",      "request_taxi",   "taxi_out",     "past_hold_line",
                                   "takeoff_roll", "climbout"};
  size_t at = 0;
  for (const auto& p : phases)
    if (at < road.size() && p == road[at]) ++at;
  EXPECT_EQ(at, road.size()) << "phases met: " << ::testing::PrintToString(phases);
  // It left the world and went back to the pool before the scenario's end.
  auto scenario = text.str();
  auto framesAt = scenario.find("\"frames\"");
  ASSERT_NE(framesAt, std::string::npos);
  int frames = std::stoi(scenario.substr(scenario.find(':', framesAt) + 1));
  EXPECT_LT(lastFrame, frames - 1);
}

INSTANTIATE_TEST_SUITE_P(Airports, TurnaroundScenario, ::testing::Values(1, 2, 3, 4, 6));

// The helicopter cycles at the four pads and the float-plane cycle of airport 3: the route
// classes flown by name, each booking one arrival and one departure and leaving the world.
struct CycleCase {
  const char* scenario;
  std::vector<std::string> road;  // the phases met, in order
};

class CycleScenario : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CycleScenario, ArrivesLoadsAsksToGoDepartsAndLeaves) {
  const CycleCase& c = GetParam();
  std::ifstream file(std::string(ATC_SOURCE_DIR) + "/tools/sim/scenarios/" + c.scenario + ".json");
  ASSERT_TRUE(file) << "scenario file";
  std::stringstream text;
  text << file.rdbuf();
  std::ostringstream out, err;
  ASSERT_EQ(sim::runScenarioText(text.str(), out, err), 0) << err.str();

  int arrivals = 0, departures = 0, lastFrame = -1;
  std::vector<std::string> phases;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# ", 0) == 0) {
      arrivals += line.find("adjustCount arrival") != std::string::npos;
      departures += line.find("adjustCount departure") != std::string::npos;
      continue;
    }
    auto f = split(line);
    ASSERT_GE(f.size(), 11u) << line;
    lastFrame = std::stoi(f[0]);
    if (phases.empty() || phases.back() != f[8]) phases.push_back(f[8]);
  }
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(departures, 1);
  EXPECT_EQ(phases, c.road);
  auto scenario = text.str();
  int frames = std::stoi(scenario.substr(scenario.find(':', scenario.find("\"frames\"")) + 1));
  EXPECT_LT(lastFrame, frames - 1) << "recycled before the end";
}

const std::vector<std::string> heliRoad = {"inbound", "loading", "heli_request_departure", "heli_climb"};

INSTANTIATE_TEST_SUITE_P(Cycles, CycleScenario,
                         ::testing::Values(CycleCase{"helicopter_airport1", heliRoad},
                                           CycleCase{"helicopter_airport2", heliRoad},
                                           CycleCase{"helicopter_airport3", heliRoad},
                                           CycleCase{"helicopter_airport5", heliRoad},
                                           CycleCase{"floatplane_airport3",
                                                     {"inbound", "landing_roll", "taxi_in", "loading",
                                                      "heli_request_departure", "float_dep", "climbout"}}),
                         [](const auto& info) { return std::string(info.param.scenario); });

}  // namespace

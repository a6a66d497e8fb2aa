// The airport-5 scenarios in tools/sim/scenarios: the carrier routes flown by class name,
// read back from the runner's output (per-slot phases and last positions, event lines).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "SimOutput.h"

namespace {

// What one run left behind, sorted by slot. The rows of a slot are reduced to its phases, its
// final row and the frame of that row, while event lines go into one list for the whole run.
struct Trace {
  std::map<int, std::vector<std::string>> phases;  // each phase once, in the order met
  std::map<int, std::vector<std::string>> last;    // the slot's last line
  std::map<int, int> lastFrame;
  std::vector<std::string> events;  // "adjustCount arrival 1500", ... (frame numbers cut)
  // Counts events that start with the prefix; each comparison adds 0 or 1.
  int count(const std::string& prefix) const {
    int n = 0;
    for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
  }
};

using sim_test::split;

// Splits the output into event lines and comma-separated rows. In a row, column 0 is the frame, 1
// the slot, 2 and 3 the position, 8 the phase and 10 the route.
Trace run(const std::string& name) {
  Trace t;
  std::istringstream lines(sim_test::runScenarioFile(name));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# frame ", 0) == 0) {
      // Cuts at the first ": ", which ends the frame number, so a colon later in the text stays.
      t.events.push_back(line.substr(line.find(": ") + 2));
      continue;
    }
    auto f = split(line);
    // Skips a line with fewer than 11 cells, which keeps f[8] and f[10] below within range.
    if (f.size() < 11) continue;
    int slot = std::stoi(f[1]);
    auto& road = t.phases[slot];
    // Adds a phase when it differs from the one before, so a long stretch of equal rows gives one
    // entry.
    if (road.empty() || road.back() != f[8]) road.push_back(f[8]);
    t.last[slot] = f;
    t.lastFrame[slot] = std::stoi(f[0]);
  }
  return t;
}

// The phases met contain `road` in order.
bool follows(const std::vector<std::string>& met, const std::vector<std::string>& road) {
  // Walks both lists once and lets other phases come between. With a road of a, c and phases a, b,
  // c, the index goes 1, 1, 2 and the road is complete; c before a would stop at 1.
  size_t at = 0;
  for (const auto& p : met)
    if (at < road.size() && p == road[at]) ++at;
  return at == road.size();
}

// The stages an arrival must pass on its way to the lift, shared by the two arrival tests.
const std::vector<std::string> kArrivalRoad = {"inbound", "final_approach", "landing_roll", "taxi_in",
                                               "loading"};

// The catch must book one arrival and no crash, and the last row must stand within 10 px of the
// lift spot on each axis, still on its apron route.
TEST(CarrierScenarios, AGreenCatchBooksTheArrivalAndParksOnTheLift) {
  Trace t = run("carrier_green_catch");
  EXPECT_EQ(t.count("adjustCount arrival 1500"), 1);
  EXPECT_EQ(t.count("adjustCount crash"), 0);
  EXPECT_TRUE(follows(t.phases[0], kArrivalRoad)) << ::testing::PrintToString(t.phases[0]);
  EXPECT_NEAR(std::stod(t.last[0][2]), 506, 10);
  EXPECT_NEAR(std::stod(t.last[0][3]), 146, 10);
  EXPECT_EQ(t.last[0][10], "Apron1_arrival");
}

// Two arrivals share the ship, so both must complete the road and end on different spots, about 31
// px apart. With a tolerance of 10 per axis, one spot cannot pass for the other.
TEST(CarrierScenarios, ShipOneFillsBothLiftSpots) {
  Trace t = run("carrier_ship1_pairs");
  EXPECT_EQ(t.count("adjustCount arrival 1500"), 2);
  for (int slot : {0, 1}) EXPECT_TRUE(follows(t.phases[slot], kArrivalRoad)) << slot;
  // The first on the gate-1 spot, the second on the gate-2 spot.
  EXPECT_NEAR(std::stod(t.last[0][2]), 506, 10);
  EXPECT_NEAR(std::stod(t.last[0][3]), 146, 10);
  EXPECT_NEAR(std::stod(t.last[1][2]), 479, 10);
  EXPECT_NEAR(std::stod(t.last[1][3]), 130, 10);
}

TEST(CarrierScenarios, TheThreeDeckDeparturesAreShotOffBookedAndLeave) {
  Trace t = run("carrier_departures");
  EXPECT_EQ(t.count("adjustCount departure"), 3);
  const std::vector<std::string> road = {"request_taxi", "taxi_out", "past_hold_line", "takeoff_roll",
                                         "climbout"};
  // The slot and the route each departure must end on. Slots 2 and 3 both use runway 29 but by
  // different routes, so the full name is compared.
  const std::map<int, std::string> catapult = {
      {2, "Runway_29_departureORIG"}, {3, "Runway_29_departure"}, {4, "Runway_30_departure"}};
  for (const auto& [slot, route] : catapult) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(follows(t.phases[slot], road)) << ::testing::PrintToString(t.phases[slot]);
    EXPECT_EQ(t.last[slot][10], route);
    // Rows for a slot end when its aircraft is gone, so an early last frame is the sign that it
    // left.
    EXPECT_LT(t.lastFrame[slot], 1499) << "it left the world and went back to the pool";
  }
}

}  // namespace

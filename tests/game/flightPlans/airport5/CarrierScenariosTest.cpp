// The airport-5 scenarios in tools/sim/scenarios: the carrier routes flown by class name,
// read back from the runner's output (per-slot phases and last positions, event lines).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "tools/sim/SimOutput.h"

namespace {

struct Trace {
  std::map<int, std::vector<std::string>> phases;  // each phase once, in the order met
  std::map<int, std::vector<std::string>> last;    // the slot's last line
  std::map<int, int> lastFrame;
  std::map<int, std::map<std::string, int>> firstFrame;  // slot, phase: the first frame in it
  std::map<int, std::map<int, std::string>> positions;   // slot, frame: "x,y"
  std::vector<std::string> events;  // "adjustCount arrival 1500", ... (frame numbers cut)
  std::vector<int> eventFrames;
  int count(const std::string& prefix) const {
    int n = 0;
    for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
  }
};

using sim_test::split;

Trace run(const std::string& name) {
  Trace t;
  std::istringstream lines(sim_test::runScenarioFile(name));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# frame ", 0) == 0) {
      t.events.push_back(line.substr(line.find(": ") + 2));
      t.eventFrames.push_back(std::stoi(line.substr(8)));
      continue;
    }
    auto f = split(line);
    if (f.size() < 11) continue;
    int slot = std::stoi(f[1]);
    auto& road = t.phases[slot];
    if (road.empty() || road.back() != f[8]) road.push_back(f[8]);
    t.last[slot] = f;
    t.lastFrame[slot] = std::stoi(f[0]);
    t.firstFrame[slot].try_emplace(f[8], std::stoi(f[0]));
    t.positions[slot][std::stoi(f[0])] = f[2] + "," + f[3];
  }
  return t;
}

// The phases met contain `road` in order.
bool follows(const std::vector<std::string>& met, const std::vector<std::string>& road) {
  size_t at = 0;
  for (const auto& p : met)
    if (at < road.size() && p == road[at]) ++at;
  return at == road.size();
}

const std::vector<std::string> kArrivalRoad = {"inbound", "final_approach", "landing_roll", "taxi_in",
                                               "loading"};

TEST(CarrierScenarios, AGreenCatchBooksTheArrivalAndParksOnTheLift) {
  Trace t = run("carrier_green_catch");
  EXPECT_EQ(t.count("adjustCount arrival 1500"), 1);
  EXPECT_EQ(t.count("adjustCount crash"), 0);
  EXPECT_TRUE(follows(t.phases[0], kArrivalRoad)) << ::testing::PrintToString(t.phases[0]);
  EXPECT_NEAR(std::stod(t.last[0][2]), 506, 10);
  EXPECT_NEAR(std::stod(t.last[0][3]), 146, 10);
  EXPECT_EQ(t.last[0][10], "Apron1_arrival");
}

TEST(CarrierScenarios, ShipOnePairsItsTwoSpotsAndLowersBothTogether) {
  Trace t = run("carrier_ship1_pairs");
  EXPECT_EQ(t.count("adjustCount arrival 1500"), 2);
  for (int slot : {0, 1}) EXPECT_TRUE(follows(t.phases[slot], kArrivalRoad)) << slot;
  // The first waits parked on the gate-1 spot until the second parks on the gate-2 spot;
  // the lift then takes both out of play in the same frame.
  EXPECT_LT(t.firstFrame[0]["loading"], t.firstFrame[1]["loading"] - 200);
  EXPECT_EQ(t.lastFrame[0], t.lastFrame[1]);
  EXPECT_LT(t.lastFrame[0], 2599);
  EXPECT_NEAR(t.lastFrame[1] - t.firstFrame[1]["loading"], 91, 2) << "recycled at the lift's frame 93";
}

TEST(CarrierScenarios, ARedDeckSplashesTheSecondArrivalAndBooksACrashNotAnArrival) {
  Trace t = run("carrier_red_splash");
  EXPECT_EQ(t.count("adjustCount arrival"), 1);
  EXPECT_EQ(t.count("adjustCount crash"), 1);
  EXPECT_TRUE(follows(t.phases[0], kArrivalRoad));
  EXPECT_TRUE(follows(t.phases[1], {"inbound", "final_approach", "landing_roll"}));
  EXPECT_EQ(t.phases[1].back(), "landing_roll") << "never taxis in";
  EXPECT_LT(t.lastFrame[1], 1899) << "gone into the sea";
}

TEST(CarrierScenarios, TheThreeDeckDeparturesAreShotOffBookedAndLeave) {
  Trace t = run("carrier_departures");
  EXPECT_EQ(t.count("adjustCount departure"), 3);
  const std::vector<std::string> road = {"request_taxi", "taxi_out", "past_hold_line", "takeoff_roll",
                                         "climbout"};
  const std::map<int, std::string> catapult = {
      {2, "Runway_29_departureORIG"}, {3, "Runway_29_departure"}, {4, "Runway_30_departure"}};
  for (const auto& [slot, route] : catapult) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(follows(t.phases[slot], road)) << ::testing::PrintToString(t.phases[slot]);
    EXPECT_EQ(t.last[slot][10], route);
    EXPECT_LT(t.lastFrame[slot], 1499) << "it left the world and went back to the pool";
  }
  // The lifts raised three new departures, which wait for the player in "request_taxi".
  int raised = 0;
  for (const auto& [slot, road] : t.phases)
    if (road.front() == "loading" && road.back() == "request_taxi") ++raised;
  EXPECT_EQ(raised, 3);
}

TEST(CarrierScenarios, ADepartureLiftRaisesItsDepartureThroughAThreeSecondPause) {
  Trace t = run("carrier_lift_pause");
  EXPECT_EQ(t.count("adjustCount departure"), 1);
  // Paused from frame 370 to 442; the lift's create frame (403) falls inside.
  EXPECT_EQ(t.firstFrame[0]["loading"], 403);
  EXPECT_EQ(t.last[0][10], "Apron2_departure");
  EXPECT_EQ(t.firstFrame[0]["request_taxi"], 508);
  EXPECT_EQ(t.positions[4][400], t.positions[4][371]) << "the shift itself stood still";
}

TEST(CarrierScenarios, AnAirportFiveShiftFromItsFirstFrame) {
  Trace t = run("carrier_shift_airport5");
  // The five opening aircraft, put in play at frame 0.
  const char* opening[] = {"spawn slot 0 Runway_28_arrival", "spawn slot 1 Runway_29_arrival",
                           "spawn slot 2 Apron1_departureORIG", "spawn slot 3 Apron1_departure ",
                           "spawn slot 4 Apron2_departure"};
  ASSERT_GE(t.events.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(t.events[i].rfind(opening[i], 0), 0u) << t.events[i];
    EXPECT_EQ(t.eventFrames[i], 0);
  }
  EXPECT_EQ(t.phases[2].front(), "request_taxi") << "the deck departures wait from the first frame";
  EXPECT_GE(t.count("adjustCount arrival"), 4);
  EXPECT_EQ(t.count("adjustCount departure"), 3);
  EXPECT_EQ(t.count("adjustCount crash"), 0);
  // The lifts raise new departures on both ships.
  int deckDepartures = 0;
  for (const auto& e : t.events)
    if (e.rfind("spawn slot", 0) == 0 && (e.find(" Apron1_departure") != std::string::npos ||
                                          e.find(" Apron2_departure") != std::string::npos))
      ++deckDepartures;
  EXPECT_GE(deckDepartures, 6) << "the three opening departures and at least three raised by the lifts";
}

}  // namespace

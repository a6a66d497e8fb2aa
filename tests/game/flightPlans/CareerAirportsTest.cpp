// The data of airports 2, 3 and 6 as their shifts fly it: the opening aircraft, the
// primary draw's boundaries, the type tables, and the primary spacing after each check.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flightPlans/Airports.h"
#include "flightPlans/airport2/Airport2Hook.h"
#include "game/flightPlans/CareerShiftFixture.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"
#include "levels/Level2.h"
#include "levels/Level3.h"
#include "levels/Level6.h"

using namespace career_test;

namespace {

// The key of a drawn livery, "" for none.
std::string keyOf(const Livery* livery) {
  // Turning null into a string lets the table tests report a missing type as an ordinary mismatch
  // with the draw's number, where reading key through a null pointer would crash the run.
  return livery ? livery->key : "";
}

class CareerAirportsTest : public CareerShiftFixture {
 protected:
  // Picks the level class that matches the airport. Every number other than 2 and 3 becomes
  // airport 6, so a row for a further airport needs its own branch here first. The state is stored
  // as this airport's unlock value, with the other airports at 0.
  std::shared_ptr<AirportShift> shiftOf(int airport, int state = 0) {
    if (airport == 2) return shift<Level2>(2, state);
    if (airport == 3) return shift<Level3>(3, state);
    return shift<Level6>(6, state);
  }
};

}  // namespace

// Each row gets a shift of its own. Position, heading and altitude are read before any frame has
// run, so they can be compared exactly with the entry values. Only the picture needs a frame,
// which is why visibility is checked last.
TEST_F(CareerAirportsTest, TheOpeningAircraftShowAtTheirEntryPointsOnTheFirstFrame) {
  const struct {
    int airport, slot;
    const char* route;
    double x, y, heading, altitude;
  } rows[] = {
      {2, 0, "Runway_09_arrival", -10, 257, 50, 800},    {2, 1, "Runway_33_arrival", 1034, 435, 230, 800},
      {3, 0, "Runway_03_arrival_3", 383, 721, 293, 800}, {3, 1, "Runway_27_arrival", 1022, 575, 328.5, 800},
      {6, 0, "Runway_34_arrival", 452, 723, 318.4, 500}, {6, 1, "Runway_27_arrival_6", 1024, 42, 221.4, 500},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.airport) + " slot " + std::to_string(r.slot));
    auto l = shiftOf(r.airport);
    const Aircraft& a = *l->pool.aircraft[r.slot];
    // These two stop the test on failure, because the lines below read through the flight plan.
    ASSERT_TRUE(a.active);
    ASSERT_TRUE(a.flightPlan);
    EXPECT_EQ(a.flightPlan->routeName(), r.route);
    EXPECT_EQ(a.posX, r.x);
    EXPECT_EQ(a.posY, r.y);
    EXPECT_EQ(a.heading, r.heading);
    EXPECT_EQ(a.altitude, r.altitude);
    EXPECT_EQ(a.flightPhase, Phase::inbound);
    // The rows fill slots 0 and 1, so the next slot still being idle shows that the opening does
    // not spill into a third one.
    EXPECT_FALSE(l->pool.aircraft[2]->active);
    hp.runFrames(1);
    EXPECT_TRUE(a.body && a.body->visible);
    l->close("showProfile");
  }
}

// The rows hold the first and last draw of each stream, so a share that is off by one fails.
// Airport 2 splits 1 to 100 at 40 and 70, which gives shares of 40, 30 and 30; airport 3 splits at
// 30 and 70, and airport 6 at 50.
TEST_F(CareerAirportsTest, ThePrimaryDrawTakesTheStreamsByTheirShares) {
  const struct {
    int airport, r;
    const char* route;
  } rows[] = {
      {2, 1, "Runway_03_arrival"},     {2, 40, "Runway_03_arrival"},   {2, 41, "Runway_33_arrival"},
      {2, 70, "Runway_33_arrival"},    {2, 71, "Runway_09_arrival"},   {2, 100, "Runway_09_arrival"},
      {3, 1, "Runway_03_arrival_3"},   {3, 30, "Runway_03_arrival_3"}, {3, 31, "Runway_27_arrival"},
      {3, 70, "Runway_27_arrival"},    {3, 71, "Runway_33_arrival_3"}, {3, 100, "Runway_33_arrival_3"},
      {6, 1, "Runway_34_arrival"},     {6, 50, "Runway_34_arrival"},   {6, 51, "Runway_27_arrival_6"},
      {6, 100, "Runway_27_arrival_6"},
  };
  for (const auto& r : rows) {
    const airports::Arrival* a = airports::byShare(airports::record(r.airport).primary, r.r);
    ASSERT_TRUE(a) << r.airport << " " << r.r;
    EXPECT_STREQ(a->route, r.route) << "airport " << r.airport << " r = " << r.r;
  }
  // Each stream's entry, heading and type key, as spawned.
  const struct {
    int airport;
    const char* route;
    double x, y, heading;
    const char* key;
  } streams[] = {
      {2, "Runway_03_arrival", -300, 534, 100, "03"},    {2, "Runway_33_arrival", 1324, 192, 230, "33"},
      {2, "Runway_09_arrival", -300, 500, 50, "09"},     {3, "Runway_03_arrival_3", 1199, 1068, 293, "03"},
      {3, "Runway_27_arrival", 1324, 1068, 328.5, "27"}, {3, "Runway_33_arrival_3", 940, 1068, 330, "33"},
      {6, "Runway_34_arrival", 758, 1068, 318.4, "34"},  {6, "Runway_27_arrival_6", 1324, -300, 221.4, "27"}};
  for (const auto& s : streams) {
    // Streams are looked up by route, so their order in the record does not matter here. Without
    // this flag a route missing from the record would pass, since none of the comparisons would
    // run.
    bool found = false;
    for (const airports::Arrival& a : airports::record(s.airport).primary)
      if (std::string(a.route) == s.route) {
        found = true;
        EXPECT_EQ(a.x, s.x) << s.route;
        EXPECT_EQ(a.y, s.y) << s.route;
        EXPECT_EQ(a.heading, s.heading) << s.route;
        EXPECT_EQ(a.speed, 140) << s.route;
        EXPECT_STREQ(a.typeKey, s.key) << s.route;
      }
    EXPECT_TRUE(found) << s.route;
  }
}

// A draw r from 1 to 10 reads row r - 1, so a livery's chance is the number of rows it fills. For
// airport 3's runways B737_red stands in rows 1, 3 and 10, three draws in ten. The keys listed
// together in one entry must all give the same rows.
TEST_F(CareerAirportsTest, TheTypeTablesGiveTheirTenRows) {
  using Rows = std::vector<std::string>;
  const Rows runway3 = {"B737_red", "B747_white", "B737_red",   "B737_blue", "LR35_red",
                        "B747_red", "B747_blue",  "B747_white", "DH8_blue",  "B737_red"};
  const Rows float3 = {"FloatPlane_blue",  "FloatPlane_blue", "FloatPlane_blue", "FloatPlane_red",
                       "FloatPlane_red",   "FloatPlane_red",  "FloatPlane_red",  "FloatPlane_green",
                       "FloatPlane_green", "FloatPlane_green"};
  const Rows runway6 = {"B777",     "C17",       "B737_red",   "B737_blue", "LR35_red",
                        "B747_red", "B747_blue", "B747_white", "DH8_blue",  "B777"};
  const struct {
    int airport;
    std::vector<const char*> keys;
    Rows rows;
  } tables[] = {{3, {"03", "27", "33"}, runway3}, {3, {"floatbase"}, float3}, {6, {"34", "27"}, runway6}};
  for (const auto& t : tables) {
    auto l = shiftOf(t.airport);
    for (const char* key : t.keys)
      for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(keyOf(l->typeOfDraw(key, r)), t.rows[r - 1]) << t.airport << " " << key << " " << r;
    EXPECT_EQ(l->typeOfDraw("18", 1), nullptr) << "no table serves another airport's key";
    l->close("showProfile");
  }
  // The float planes come with a drawn float livery, the helicopters as "Apache".
  EXPECT_STREQ(airports::record(3).special1.arrivals.at(0).typeKey, "floatbase");
  // Liveries are compared by address: the record must point at the shared Livery object itself,
  // and an equal copy would fail.
  EXPECT_EQ(airports::record(3).special2.livery, &Livery::Apache);
  EXPECT_EQ(airports::record(2).special2.livery, &Livery::Apache);
}

// The stages run on one shift and build on each other: a switch turned on stays on, so the
// Concorde stage still expects the A380 rows. All three runway keys must give the same rows at
// each stage.
TEST_F(CareerAirportsTest, Airport2DrawsItsGuestsTypesOnlyOnceTheyHaveCome) {
  auto l = shiftOf(2);
  const std::vector<std::string> before = {"B737_red", "B737_red",  "B737_red",   "B737_blue",  "B737_white",
                                           "B747_red", "B747_blue", "B747_white", "B747_white", "B747_white"};
  std::vector<std::string> afterA380 = before, afterBoth;
  // Index 7 is draw 8 and index 8 is draw 9. Both were B747_white before, and draw 10 keeps it, so
  // the guest takes two of that type's three rows.
  afterA380[7] = "A380_white";
  afterA380[8] = "A380_green";
  afterBoth = afterA380;
  // Concorde takes draw 1 from B737_red, which keeps draws 2 and 3.
  afterBoth[0] = "Concorde";
  using airport2::Airport2Hook;
  const struct {
    const char* stage;
    shift::Switch turnedOn;
    const std::vector<std::string>* rows;
  } stages[] = {{"before", {}, &before},
                {"unlockedA380", &Airport2Hook::unlockedA380, &afterA380},
                {"unlockedConcorde", &Airport2Hook::unlockedConcorde, &afterBoth}};
  for (const auto& [stage, turnedOn, rows] : stages) {
    // The first stage has an empty switch, so it checks the table of a shift just started in state
    // 0.
    if (turnedOn) l->setSwitch(turnedOn, true);
    for (const char* key : {"03", "33", "09"})
      for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(keyOf(l->typeOfDraw(key, r)), (*rows)[r - 1]) << stage << " " << key << " " << r;
  }
  // A shift in state 2 to 4 has both in the draw from the start.
  for (int state : {2, 3, 4}) {
    // No switch is set here, so the guests can only come from the progress state. Draws 1 and 9
    // are enough to tell, as they read B737_red and B747_white while the guests are absent.
    auto s = shiftOf(2, state);
    EXPECT_EQ(s->typeOfDraw("03", 1), &Livery::Concorde) << state;
    EXPECT_EQ(s->typeOfDraw("03", 9), &Livery::A380_green) << state;
  }
}

// Walks one shift per airport from 1 to 300 movements, one tick for each count, so both sides of
// every threshold are seen. At airport 2 the spacing must still be 19000 at 47 movements and 14000
// at 48.
TEST_F(CareerAirportsTest, ThePrimarySpacingFollowsTheChecksMovementByMovement) {
  using Steps = std::vector<std::pair<int, double>>;  // from movements m on: base spacing
  const struct {
    int airport;
    Steps steps;
  } airports[] = {
      {2,
       {{0, 19000},
        {48, 14000},
        {70, 18000},
        {105, 12000},
        {130, 17000},
        {178, 10000},
        {220, 16000},
        {238, 9000},
        {270, 15000}}},
      {3,
       {{0, 22500},
        {48, 15000},
        {70, 21000},
        {103, 14000},
        {130, 20000},
        {198, 13000},
        {230, 18000},
        {246, 11000},
        {270, 16000}}},
      {6,
       {{0, 20000},
        {48, 16000},
        {70, 18000},
        {103, 14000},
        {130, 16000},
        {135, 18000},
        {198, 12000},
        {230, 15000},
        {245, 10000},
        {280, 13000}}},
  };
  // Set before the shifts are made, because the opening spacing is compared before the first tick.
  // With factor 1 the table's base values can be compared unscaled.
  main->trafficIntensity = 5;  // factor 1
  for (const auto& a : airports) {
    SCOPED_TRACE(a.airport);
    auto l = shiftOf(a.airport);
    // No tick has run yet, so this is the spacing the shift starts with.
    EXPECT_EQ(l->primaryAircraftSpacing, a.steps.front().second);
    for (int m = 1; m <= 300; ++m) {
      // Runs to 1 ms past the next full second since the shift began, so each call takes in a
      // single tick and the spacing read below belongs to m.
      tickAt(*l, m);
      // The last step whose threshold is reached wins, which needs the steps in ascending order.
      // For airport 6 at 133 movements the steps from 0 to 130 match in turn and leave 16000; at
      // 135 the next one makes it 18000.
      double expected = 0;
      for (const auto& [from, base] : a.steps)
        if (m >= from) expected = base;
      // Stops at the first wrong count; otherwise one shifted threshold would repeat its failure
      // for many movements.
      ASSERT_EQ(l->primaryAircraftSpacing, expected) << "at " << m << " movements";
    }
    l->close("showProfile");
  }
}

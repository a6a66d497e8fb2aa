/*
 * Checks the scenario runner by feeding it small JSON scenarios as text and reading back what it
 * prints. Most tests call run(), which checks the return code, then parse(), which splits the
 * output into aircraft rows and event lines. A run with a good scenario returns 0, and a refused
 * one returns 2 with its reason on the error stream. The tests after the flights cover the route
 * dump, the refusals and the way numbers and arguments are written.
 */
#include "RouteDump.h"
#include "ScenarioRunner.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One aircraft on one frame. The members stand in the order of the output's columns, and parse()
// fills them by position, so moving one here means changing both.
struct Row {
  int frame, slot;
  double posX, posY, heading, headingAssigned, speed, altitude;
  std::string flightPhase, instruction, plan;
};

// Rows and events are kept apart, each in the order printed. Events keep their "# frame N: "
// start, unlike in the challenge tests.
struct Output {
  std::vector<Row> rows;
  std::vector<std::string> events;
};

// Reads "# " lines as events and expects any other line to be a row of exactly 11 cells.
Output parse(const std::string& text) {
  Output o;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("# ", 0) == 0) {
      o.events.push_back(line);
      continue;
    }
    std::vector<std::string> f;
    std::stringstream ls(line);
    std::string cell;
    while (std::getline(ls, cell, ',')) f.push_back(cell);
    EXPECT_EQ(f.size(), 11u) << line;
    // The check above reports a malformed line but does not stop the function, so this skip keeps
    // the cell indexes below within range.
    if (f.size() != 11) continue;
    o.rows.push_back({std::stoi(f[0]), std::stoi(f[1]), std::stod(f[2]), std::stod(f[3]), std::stod(f[4]),
                      std::stod(f[5]), std::stod(f[6]), std::stod(f[7]), f[8], f[9], f[10]});
  }
  return o;
}

// Returns the output when success is expected and the error text when a refusal is, so a caller
// can search the reason directly.
std::string run(const std::string& scenario, int expectRc = 0) {
  std::ostringstream out, err;
  int rc = sim::runScenarioText(scenario, out, err);
  EXPECT_EQ(rc, expectRc) << err.str();
  return expectRc == 0 ? out.str() : err.str();
}

// A turn of 120 degrees to the right and a climb of 100. At 1.2 degrees a frame the turn takes
// about 100 steps, so 140 frames leave a stretch of level, straight flight to check. The spawn
// timers are off to keep slot 0 alone.
const char* kTurnAndClimb = R"({
  "screen": "level1", "seed": 1, "frames": 140, "ffwd": 1, "spawnTimers": false,
  "aircraft": [{"slot": 0, "plan": "Vectors", "type": "B737_red", "posX": 512, "posY": 384,
                "heading": 300, "headingAssigned": 60, "speed": 140, "speedAssigned": 140,
                "altitude": 300, "altitudeAssigned": 400, "flightPhase": "vectors"}]
})";

// Follows the flight row by row, comparing each row with the one before, then checks the first and
// last values of the turn and the climb.
TEST(ScenarioRunner, AVectoredAircraftTurnsRightThroughNorthAndClimbs) {
  Output o = parse(run(kTurnAndClimb));
  ASSERT_EQ(o.rows.size(), 140u);
  // No event of the flight (the pictures the shift lays over its field are reported).
  for (const auto& e : o.events) EXPECT_NE(e.find(": prop "), std::string::npos) << e;
  bool wrapped = false;
  for (size_t i = 0; i < o.rows.size(); ++i) {
    const Row& r = o.rows[i];
    EXPECT_EQ(r.frame, static_cast<int>(i));
    EXPECT_EQ(r.slot, 0);
    EXPECT_EQ(r.flightPhase, "vectors");
    EXPECT_EQ(r.instruction, "hold_short");
    EXPECT_EQ(r.plan, "Vectors");
    EXPECT_DOUBLE_EQ(r.headingAssigned, 60);
    EXPECT_DOUBLE_EQ(r.speed, 140);  // the livery's arrival speed
    if (i > 0) {
      // Positions are printed with four decimals, so the difference of two can be off by 0.0001 on
      // each axis. The tolerance of 0.0002 covers that.
      const Row& p = o.rows[i - 1];
      // 0.98 px per frame along the heading.
      EXPECT_NEAR(std::hypot(r.posX - p.posX, r.posY - p.posY), 0.98, 2e-4) << "frame " << i;
      // One turn step of 1.2 degrees to the right per frame until the snap.
      if (p.heading > 300 && r.heading < 60) wrapped = true;
      // Rows already at 60 are left out: the last step may be shorter than 1.2, and after it the
      // heading stays still.
      if (r.heading != 60) {
        double step = r.heading - p.heading;
        // Crossing north makes the difference negative: from 358.8 to 0 it is -358.8, and adding
        // 360 gives 1.2 again.
        if (step < 0) step += 360;
        EXPECT_NEAR(step, 1.2, 2e-4) << "frame " << i;
      }
      EXPECT_GE(r.altitude, p.altitude);
    }
  }
  EXPECT_TRUE(wrapped);
  // Before the first frame the two setter calls (placement and livery) turned twice.
  EXPECT_NEAR(o.rows[0].heading, 300 + 3 * 1.2, 2e-4);
  // The climb is 1 a frame and starts within frame 0, so row i holds 301 + i: 399 at row 98 and
  // 400 at row 99, where it must stop.
  EXPECT_NEAR(o.rows[0].altitude, 301, 1e-9);
  EXPECT_DOUBLE_EQ(o.rows.back().heading, 60);
  EXPECT_DOUBLE_EQ(o.rows[98].altitude, 399);
  EXPECT_DOUBLE_EQ(o.rows[99].altitude, 400);
  EXPECT_DOUBLE_EQ(o.rows.back().altitude, 400);
}

// Two full runs in one process must agree to the character, so state left over from the first run
// would show here.
TEST(ScenarioRunner, TheSameScenarioGivesTheSameOutput) {
  EXPECT_EQ(run(kTurnAndClimb), run(kTurnAndClimb));
}

// The row of a frame is printed before that frame's commands take effect. A hold at frame 4
// therefore leaves row 4 on Vectors and first shows in row 5.
TEST(ScenarioRunner, CommandsRunAfterTheirFrameAndCrashesAreReported) {
  Output o = parse(run(R"({
    "screen": "level1", "seed": 3, "frames": 12, "spawnTimers": false,
    "aircraft": [{"slot": 2, "plan": "Vectors", "type": "B737_red", "posX": 300, "posY": 300,
                  "heading": 90, "headingAssigned": 90, "altitude": 300, "altitudeAssigned": 300,
                  "flightPhase": "vectors"}],
    "commands": [{"frame": 4, "slot": 2, "call": "hold"}, {"frame": 8, "slot": 2, "call": "crash"}]
  })"));
  ASSERT_EQ(o.rows.size(), 12u);
  EXPECT_EQ(o.rows[4].plan, "Vectors");
  EXPECT_EQ(o.rows[5].plan, "Hold");
  EXPECT_EQ(o.rows[5].flightPhase, "hold");
  ASSERT_FALSE(o.events.empty());
  EXPECT_EQ(o.events.back(), "# frame 8: crash slot 2");
}

// A drop on runway 05 at airport 1 needs the profile's progress that opens it; a new
// hire's first drop opens a tutorial hint, a trainee's does not.
TEST(ScenarioRunner, TheProfileDecidesWhatADropDoes) {
  struct Case {
    const char* profile;
    const char* plan;  // the plan after the drop
    bool hint;
  };
  // The first two differ in the unlock alone, which decides whether the drop is accepted. The
  // first and third differ in the rank alone, which decides about the hint.
  const Case cases[] = {
      {R"({"rank": "Trainee", "unlocks": {"1": 1}})", "RunwayChange_05", false},
      {R"({"rank": "Trainee"})", "Vectors", false},
      {R"({"unlocks": {"1": 1}})", "RunwayChange_05", true},
  };
  for (const Case& c : cases) {
    // The profile is spliced into the scenario as raw JSON, so each profile string must be a
    // complete object.
    Output o = parse(run(std::string(R"({
      "screen": "level1", "seed": 3, "frames": 4, "spawnTimers": false, "profile": )") +
                         c.profile + R"(,
      "aircraft": [{"slot": 0, "plan": "Vectors", "type": "B737_red", "posX": 300, "posY": 500,
                    "heading": 90, "headingAssigned": 90, "altitude": 400, "altitudeAssigned": 400,
                    "flightPhase": "vectors"}],
      "commands": [{"frame": 1, "slot": 0, "call": "drop", "x": 417, "y": 556}]
    })"));
    ASSERT_EQ(o.rows.size(), 4u) << c.profile;
    // The drop belongs to frame 1, so row 1 still shows the old plan and row 2 is the first to
    // show the result.
    EXPECT_EQ(o.rows[1].plan, "Vectors") << c.profile;
    EXPECT_EQ(o.rows[2].plan, c.plan) << c.profile;
    bool hint = false;
    // The hint is recognised by the alert's first argument, true.
    for (const auto& e : o.events) hint = hint || e.find("openAlert true") != std::string::npos;
    EXPECT_EQ(hint, c.hint) << c.profile;
  }
}

// Sudden death: the first crash ends the shift.
TEST(ScenarioRunner, TheLevelStyleIsSetBeforeTheShiftStarts) {
  // The two aircraft start 20 px apart at the same altitude and fly head-on, so they collide early
  // in the 200 frames. The crash must be booked and the shift's closing text must mention it.
  Output o = parse(run(R"({
    "screen": "level4", "seed": 3, "frames": 200, "spawnTimers": false, "levelStyle": 3,
    "profile": {"rank": "Trainee"},
    "aircraft": [{"slot": 0, "plan": "Vectors", "type": "B737_red", "posX": 300, "posY": 300,
                  "heading": 90, "headingAssigned": 90, "altitude": 300, "altitudeAssigned": 300,
                  "flightPhase": "vectors"},
                 {"slot": 1, "plan": "Vectors", "type": "B737_red", "posX": 320, "posY": 300,
                  "heading": 270, "headingAssigned": 270, "altitude": 300, "altitudeAssigned": 300,
                  "flightPhase": "vectors"}]
  })"));
  std::string all;
  for (const auto& e : o.events) all += e + "\n";
  EXPECT_NE(all.find("adjustCount crash"), std::string::npos) << all;
  EXPECT_NE(all.find("single crash"), std::string::npos) << all;
}

// The route dump lists every route the airport registers with its points in table order,
// and the record's runways and gates.
TEST(RouteDump, ListsTheAirportsRoutesPointsRunwaysAndGates) {
  std::ostringstream out, err;
  ASSERT_EQ(sim::dumpRoutes(1, out, err), 0) << err.str();
  auto dump = nlohmann::json::parse(out.str());
  EXPECT_EQ(dump["airport"], 1);
  // Points into dump, so dump must stay alive and unchanged while route is used. It stays null if
  // the name is missing, which the assertion after the loop catches.
  const nlohmann::json* route = nullptr;
  for (const auto& r : dump["routes"])
    if (r["name"] == "Runway_27L_arrival") route = &r;
  ASSERT_TRUE(route);
  const auto& points = (*route)["points"];
  // The size is asserted first because the lines below read points up to index 5.
  ASSERT_EQ(points.size(), 7u);
  EXPECT_EQ(points[0]["x"], 950);
  EXPECT_EQ(points[0]["y"], 798);
  EXPECT_EQ(points[2]["name"], "wpt3");
  EXPECT_TRUE(points[5]["condition"]);  // the hold-short stop
  bool runway27L = false;
  for (const auto& r : dump["runways"]) runway27L = runway27L || r["changeRoute"] == "RunwayChange_27L";
  EXPECT_TRUE(runway27L);
  EXPECT_EQ(dump["gates"].size(), 12u);

  std::ostringstream none, why;
  // An unknown airport gives 2 and a message with its number.
  EXPECT_EQ(sim::dumpRoutes(7, none, why), 2);
  EXPECT_NE(why.str().find("no airport 7"), std::string::npos);
}

// Each scenario has one fault, and the message must name the faulty part: the text itself, the
// screen, the route, the slot, the type or the call. A general "bad scenario" would not pass.
TEST(ScenarioRunner, BadScenariosAreRefusedWithAReason) {
  EXPECT_NE(run("{not json", 2).find("not JSON"), std::string::npos);
  EXPECT_NE(run(R"({"screen": "nowhere", "frames": 1})", 2).find("nowhere"), std::string::npos);
  EXPECT_NE(run(R"({"frames": 1, "spawnTimers": false, "aircraft": [{"slot": 0, "plan": "NoSuchRoute"}]})", 2)
                .find("NoSuchRoute"),
            std::string::npos);
  EXPECT_NE(run(R"({"frames": 1, "spawnTimers": false, "aircraft": [{"slot": 40}]})", 2).find("slot 40"),
            std::string::npos);
  EXPECT_NE(run(R"({"frames": 1, "spawnTimers": false, "aircraft": [{"slot": 0, "type": "B787_purple"}]})", 2)
                .find("no type \"B787_purple\""),
            std::string::npos);
  EXPECT_NE(
      run(R"({"frames": 1, "commands": [{"frame": 0, "slot": 0, "call": "system"}]})", 2).find("system"),
      std::string::npos);
}

// Calls the runner directly because run() returns just one of the two streams. The spawn timers
// are left on here, so an aircraft appears in slot 0 before slot 40 is refused, and that line must
// still be in the output.
TEST(ScenarioRunner, WhatWasPrintedBeforeAFailureIsKept) {
  std::ostringstream out, err;
  EXPECT_EQ(sim::runScenarioText(R"({"frames": 1, "aircraft": [{"slot": 40}]})", out, err), 2);
  EXPECT_NE(out.str().find("# frame 0: spawn slot 0 "), std::string::npos) << out.str();
  EXPECT_NE(err.str().find("slot 40"), std::string::npos);
}

// Numbers are written as "%.4f" writes them: correctly rounded, exact binary ties to even;
// but what would read "-0.0000" reads "0.0000".
TEST(ScenarioRunner, NumbersAreWrittenAsPrintfWritesThemWithFourDecimals) {
  // The reference that fixed4 is compared with: the C library's own rounding, with tiny values set
  // to zero first so that no minus sign is left in front of zeros.
  auto printf4 = [](double v) {
    if (std::fabs(v) < 0.00005) v = 0;
    // DBL_MAX has 309 digits before the point; with sign, point, four decimals and the ending zero
    // that is 316 characters, which fits.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return std::string(buf);
  };
  // 0.03125 lies exactly between 0.0312 and 0.0313 and goes to the even 0.0312, while 0.09375 goes
  // up to 0.0938. The huge values check numbers too large for a 64-bit integer.
  const double cases[] = {0.03125,  -0.03125,  0.09375, 2.00005, 0.00005, -0.00005, 0.000051, 1e-300,
                          123.4567, 359.99995, 1e15,    -1e21,   1e300,   DBL_MAX,  -DBL_MAX, 0.5};
  for (double v : cases) EXPECT_EQ(sim::fixed4(v), printf4(v)) << v;
  // Values like the runner's: positions, headings, speeds and altitudes, and multiples of
  // 2^-n that land on ties.
  uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 200000; ++i) {
    // A xorshift generator with a fixed start, so a failure comes back on the next run. The state
    // must not be zero, or it would stay zero.
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    // Keeps the top 53 bits and divides by 2^53, giving a number from 0 up to but not including 1.
    const double unit = static_cast<double>(x >> 11) / 9007199254740992.0;
    // Odd steps give values from -1000 up to 3000. Even steps give whole numbers divided by a
    // power of two up to 2^18; odd multiples of 1/32 among them are exact ties at four decimals.
    const double v = i % 2 ? (unit - 0.25) * 4000 : std::ldexp(std::floor(unit * 65536) - 32768, -(i % 20));
    // ASSERT stops at the first mismatch and does not print up to 200000 of them.
    ASSERT_EQ(sim::fixed4(v), printf4(v)) << v;
  }
}

// A plain word stays bare. An empty argument becomes a pair of quotes so that its place is not
// lost, and line breaks and inner quotes are escaped so that an event remains one line that can be
// split again.
TEST(ScenarioRunner, NumbersAndArgumentsAreWrittenOneWordEach) {
  EXPECT_EQ(sim::fixed4(0.98), "0.9800");
  EXPECT_EQ(sim::fixed4(-0.00001), "0.0000");
  EXPECT_EQ(sim::fixed4(-12.34567), "-12.3457");
  EXPECT_EQ(sim::quoteArg("arrival"), "arrival");
  EXPECT_EQ(sim::quoteArg("1500"), "1500");
  EXPECT_EQ(sim::quoteArg(""), "\"\"");
  EXPECT_EQ(sim::quoteArg("\nMAYDAY!\nGOING DOWN!!"), "\"\\nMAYDAY!\\nGOING DOWN!!\"");
  EXPECT_EQ(sim::quoteArg("say \"hi\""), "\"say \\\"hi\\\"\"");
}

}  // namespace

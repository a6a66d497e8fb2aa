// Table-driven walks of the ground routes: every landing runway of every airport to every
// gate of its apron, at ffwd 1 and 2, through the loading, pushback, taxi, hold line and
// take-off, with the clearance given at three moments. Each family's test asserts its own
// part of the same walk: capture order, bookings, rest points and speeds.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "flightPlans/ApronDeparture.h"
#include "game/flightPlans/GroundFixture.h"
#include "platform/display/Clip.h"

namespace routes_test {
namespace {

struct Runway {
  const char* route;
  double x, y, heading;  // spawn line
};

struct StandInfo {
  int gate;
  const char* turn;   // the lane turn point ("" when the gate turns at the gate check)
  const char* stand;  // the stand point
  double x, y;        // where the stand point lies
  const char* departure;
  const char* pushback;  // the departure's pushback point of this gate
};

struct ApronInfo {
  int airport;
  const char* arrival;
  std::vector<Runway> runways;
  const char* check;              // the gate check point
  std::vector<StandInfo> stands;  // in the order the gates are given
};

struct DepartureInfo {
  const char* holdLine;
  const char* handover;
  const char* runwayDeparture;
  double standHeading;
};

const std::vector<ApronInfo>& aprons() {
  static const std::vector<ApronInfo> all = {
      {1,
       "Apron1_arrival",
       {{"Runway_27L_arrival", 950, 1068, 360}, {"Runway_27R_arrival", 950, -300, 180}},
       "wpt2",
       {{1, "", "wpt3", 353, 182, "Apron1_departure", "wpt1"},
        {2, "wpt4", "wpt5", 384, 182, "Apron1_departure", "wpt2"},
        {3, "wpt6", "wpt7", 415, 182, "Apron1_departure", "wpt3"},
        {4, "wpt8", "wpt9", 446, 182, "Apron1_departure", "wpt4"},
        {0, "wpt10", "wpt11", 477, 182, "Apron1_departure", "wpt5"}}},
      {1,
       "Apron2_arrival",
       {{"Runway_18_arrival", -300, 60, 90}},
       "wpt2",
       {{8, "", "wpt3", 657, 541, "Apron2_departure", "wpt1"},
        {7, "wpt4", "wpt5", 657, 514, "Apron2_departure", "wpt2"},
        {6, "wpt6", "wpt7", 657, 487, "Apron2_departure", "wpt3"},
        {5, "wpt8", "wpt9", 657, 460, "Apron2_departure", "wpt4"}}},
      {1,
       "Apron3_arrival",
       {{"Runway_05_arrival", -300, 514, 110}},
       "wpt1",
       {{9, "wpt3", "wpt4", 423, 409, "Apron3_departure", "wpt1"},
        {10, "wpt5", "wpt6", 399, 429, "Apron3_departure", "wpt2"}}},
      {2,
       "Apron1_arrival",
       {{"Runway_33_arrival", 1324, 192, 230}},
       "wpt1",
       {{4, "wpt4a", "wpt4b", 613, 213, "Apron3_departure", "wpt4"},
        {3, "wpt3a", "wpt3b", 612, 229, "Apron1_departure", "wpt3"},
        {2, "wpt2a", "wpt2b", 612, 258, "Apron1_departure", "wpt2"},
        {1, "wpt1a", "wpt1b", 612, 287, "Apron1_departure", "wpt1"}}},
      {2,
       "Apron2_arrival",
       {{"Runway_09_arrival", -300, 500, 50}, {"Runway_03_arrival", -300, 534, 100}},
       "wpt2",
       {{5, "wpt5a", "wpt5b", 658, 212, "Apron3_departure", "wpt5"},
        {6, "wpt6a", "wpt6b", 665, 229, "Apron2_departure", "wpt6"},
        {7, "wpt7a", "wpt7b", 665, 258, "Apron2_departure", "wpt7"},
        {8, "wpt8a", "wpt8b", 665, 287, "Apron2_departure", "wpt8"}}},
      {3,
       "Apron1_arrival",
       {{"Runway_03_arrival_3", 1199, 1068, 293}, {"Runway_33_arrival_3", 940, 1068, 330}},
       "wpt1",
       {{1, "wpt1a", "wpt1b", 561, 176, "Apron1_departure", "wpt1"},
        {2, "wpt2a", "wpt2b", 576, 203, "Apron1_departure", "wpt2"},
        {3, "wpt3a", "wpt3b", 592, 229, "Apron1_departure", "wpt3"}}},
      {3,
       "Apron2_arrival",
       {{"Runway_27_arrival", 1324, 1068, 328.5}},
       "wpt1",
       {{4, "wpt4a", "wpt4b", 385, 418, "Apron2_departure", "wpt4"},
        {5, "wpt5a", "wpt5b", 412, 398, "Apron3_departure", "wpt5"},
        {6, "wpt6a", "wpt6b", 454, 398, "Apron3_departure", "wpt6"},
        {7, "wpt7a", "wpt7b", 479, 418, "Apron3_departure", "wpt7"}}},
      {4,
       "Apron1_arrival",
       {{"Runway_10_arrival", -300, 197, 93.3}, {"Runway_06_arrival", -300, 946, 63.1}},
       "wpt4",
       {{1, "wpt1a", "wpt1b", 533, 329, "Apron1_departure", "wpt1"},
        {2, "wpt2a", "wpt2b", 539, 357, "Apron1_departure", "wpt2"},
        {3, "wpt3a", "wpt3b", 545, 386, "Apron2_departure", "wpt3"},
        {4, "wpt4a", "wpt4b", 550, 415, "Apron2_departure", "wpt4"}}},
      {6,
       "Apron1_arrival",
       {{"Runway_34_arrival", 758, 1068, 318.4}, {"Runway_27_arrival_6", 1324, -300, 221.4}},
       "wpt2",
       {{1, "wpt1a", "wpt1b", 317, 299, "Apron1_departure", "wpt1"},
        {2, "wpt2a", "wpt2b", 335, 275, "Apron1_departure", "wpt2"},
        {3, "wpt3a", "wpt3b", 353, 251, "Apron2_departure", "wpt3"},
        {4, "wpt4a", "wpt4b", 370, 227, "Apron2_departure", "wpt4"}}},
  };
  return all;
}

const DepartureInfo& departureInfo(int airport, const std::string& cls) {
  static const std::map<std::pair<int, std::string>, DepartureInfo> all = {
      {{1, "Apron1_departure"}, {"wpt9", "wpt8", "Runway_18_departure", 360}},
      {{1, "Apron2_departure"}, {"wpt9", "wpt7", "Runway_27L_departure", 90}},
      {{1, "Apron3_departure"}, {"wpt9", "wpt4", "Runway_05_departure", 320}},
      {{2, "Apron1_departure"}, {"wpt6", "wpt7", "Runway_33_departure", 90}},
      {{2, "Apron2_departure"}, {"wpt3", "wpt4", "Runway_03_departure", 270}},
      {{2, "Apron3_departure"}, {"wpt2", "wpt3", "Runway_09_departure", 180}},
      {{3, "Apron1_departure"}, {"wpt4", "wpt5", "Runway_27_departure", 60}},
      {{3, "Apron2_departure"}, {"wpt5", "wpt6", "Runway_03_departure", 180}},
      {{3, "Apron3_departure"}, {"wpt10", "wpt11", "Runway_33_departure", 180}},
      {{4, "Apron1_departure"}, {"wpt7", "wpt8", "Runway_10_departure", 258}},
      {{4, "Apron2_departure"}, {"wpt7", "wpt8", "Runway_06_departure", 258}},
      {{6, "Apron1_departure"}, {"wpt6", "wpt8", "Runway_34_departure", 126}},
      {{6, "Apron2_departure"}, {"wpt6", "wpt8", "Runway_27_departure", 126}},
  };
  return all.at({airport, cls});
}

// When the player gives the take-off clearance.
enum class Clearance {
  AtHoldLine,    // the aircraft stops at the hold line, then "cleared_for_takeoff"
  WhileTaxiing,  // "cleared_immediate_takeoff" as soon as it rolls after its turn
  LineUpFirst,   // "line_up" at the hold line, "cleared_for_takeoff" once lined up
};

struct WalkCase {
  int apron;  // index into aprons()
  int runway;
  int stand;  // index into the apron's stands (gate order)
  double ffwd;
  Clearance clearance;
};

std::vector<WalkCase> walkCases() {
  std::vector<WalkCase> out;
  int n = 0;
  for (int ap = 0; ap < static_cast<int>(aprons().size()); ++ap)
    for (int rw = 0; rw < static_cast<int>(aprons()[ap].runways.size()); ++rw)
      for (int st = 0; st < static_cast<int>(aprons()[ap].stands.size()); ++st)
        for (double ffwd : {1.0, 2.0}) out.push_back({ap, rw, st, ffwd, static_cast<Clearance>(n++ % 3)});
  return out;
}

std::string caseName(const ::testing::TestParamInfo<WalkCase>& info) {
  const WalkCase& c = info.param;
  const ApronInfo& ap = aprons()[c.apron];
  const char* clear[] = {"AtHoldLine", "WhileTaxiing", "LineUpFirst"};
  std::string runway = ap.runways[c.runway].route;
  runway = runway.substr(7, runway.find("_arrival") - 7);  // "Runway_27L_arrival" -> "27L"
  const std::string airport = std::to_string(ap.airport);
  return "A" + airport + "_" + runway + "_gate" + std::to_string(ap.stands[c.stand].gate) + "_ffwd" +
         std::to_string(static_cast<int>(c.ffwd)) + "_" + clear[static_cast<int>(c.clearance)];
}

class GroundWalk : public GroundFixture, public ::testing::WithParamInterface<WalkCase> {
 protected:
  const ApronInfo& apron() const { return aprons()[GetParam().apron]; }
  const StandInfo& standInfo() const { return apron().stands[GetParam().stand]; }
  const DepartureInfo& dep() const { return departureInfo(apron().airport, standInfo().departure); }
  std::string arrivalPoint(const char* p) const { return std::string(apron().arrival) + "." + p; }
  std::string departurePoint(const char* p) const { return std::string(standInfo().departure) + "." + p; }
  std::string runwayPoint(const char* p) const { return std::string(dep().runwayDeparture) + "." + p; }
  bool* flag(int gate) { return level->ground.gateTaken(gate); }
  double taxi() const { return watched->taxiSpeed; }

  // Lands the aircraft on the case's runway with the gates before its own taken, and taxis
  // it in to its stand.
  void toStand() {
    const WalkCase& c = GetParam();
    startShift(apron().airport, c.ffwd);
    for (int i = 0; i < c.stand; ++i) *flag(apron().stands[i].gate) = true;
    const Runway& rw = apron().runways[c.runway];
    watched = arrive(rw.route, rw.x, rw.y, rw.heading);
    ASSERT_TRUE(watched);
    ASSERT_TRUE(runUntil([&] { return watched->flightPhase == "loading"; })) << plan(*watched);
    standFrame = frameCount;
  }

  // From the stand to the runway departure's hand-over, clearing as the case says.
  void toRunway() {
    ASSERT_TRUE(runUntil([&] { return watched->flightPhase == "request_taxi"; }, 500));
    requestFrame = frameCount;
    watched->pushBack();
    ASSERT_TRUE(runUntil([&] { return captured(departurePoint(standInfo().pushback)) >= 0; }, 800));
    turnFrame = frameCount;
    ASSERT_TRUE(runUntil([&] { return watched->speed > 0; }, 200));
    if (GetParam().clearance == Clearance::WhileTaxiing) {
      watched->cleared_immediate_takeoff();
    } else {
      ASSERT_TRUE(runUntil([&] { return captured(departurePoint(dep().holdLine)) >= 0; }, 1500));
      stoppedAtHoldLine = watched->speed == 0;
      holdLinePos = {watched->posX, watched->posY};
      frame();
      if (GetParam().clearance == Clearance::AtHoldLine)
        watched->cleared_for_takeoff();
      else
        watched->line_up();
    }
    ASSERT_TRUE(runUntil([&] { return plan(*watched) == dep().runwayDeparture; }, 1500));
  }

  const char* lineUpPoint() const {
    return std::string(dep().runwayDeparture) == "Runway_05_departure" ? "wpt3" : "wpt2";
  }
  const char* takeOffPoint() const {
    return std::string(dep().runwayDeparture) == "Runway_05_departure" ? "wpt4" : "wpt3";
  }

  int standFrame = 0;
  int requestFrame = 0;
  int turnFrame = 0;
  bool stoppedAtHoldLine = false;
  std::pair<double, double> holdLinePos;
};

// ---- apron arrivals: gate order, capture order, booking and the rest point at the stand.
using ApronArrivalWalk = GroundWalk;

TEST_P(ApronArrivalWalk, TaxisToItsGateAndRestsAtTheStand) {
  toStand();
  if (HasFatalFailure()) return;
  const StandInfo& s = standInfo();
  EXPECT_EQ(watched->gate, s.gate);
  EXPECT_TRUE(*flag(s.gate));
  EXPECT_EQ(plan(*watched), s.departure);
  EXPECT_EQ(watched->speed, 0);
  EXPECT_EQ(watched->fuel, 100);

  int check = captured(arrivalPoint(apron().check));
  int turn = *s.turn ? captured(arrivalPoint(s.turn)) : check;
  int stand = captured(arrivalPoint(s.stand));
  ASSERT_GE(check, 0);
  EXPECT_GE(turn, check);
  EXPECT_GT(stand, turn);
  EXPECT_EQ(stand, static_cast<int>(captures.size()) - 1) << "the stand is the last capture";
  // Every lane turn of an earlier gate lies on the path and is spent without a stop.
  for (int i = 0; i < GetParam().stand; ++i) {
    const StandInfo& earlier = apron().stands[i];
    if (*earlier.turn && apron().airport != 2 && apron().airport != 6 &&
        !(apron().airport == 1 && s.gate == 10)) {
      EXPECT_GE(captured(arrivalPoint(earlier.turn)), 0) << earlier.turn;
    }
  }

  // It comes to rest at the near edge of the stand point's capture box.
  EXPECT_LE(std::fabs(watched->posX - s.x), 10);
  EXPECT_LE(std::fabs(watched->posY - s.y), 10);
  if (GetParam().ffwd == 1) {
    struct Rest {
      int airport, gate;
      double x, y;
    };
    for (const Rest& r :
         {Rest{1, 1, 353, 192}, Rest{3, 1, 551, 182}, Rest{3, 2, 566, 209}, Rest{3, 3, 582, 236}}) {
      if (r.airport == apron().airport && r.gate == s.gate) {
        EXPECT_NEAR(watched->posX, r.x, 0.6);
        EXPECT_NEAR(watched->posY, r.y, 0.6);
      }
    }
  }

  // One arrival booked (by the apron route at airports 1 to 3, by the runway at 4 and 6).
  EXPECT_EQ(bookingsOf("arrival"), 1);
  EXPECT_EQ(level->book.arrivals, 1);
  EXPECT_FALSE(*level->ground.holdingSlot(1) || *level->ground.holdingSlot(2) ||
               *level->ground.holdingSlot(3));
}

// ---- apron departures: loading time, pushback tail first, turn, gate freed, hold line.
using ApronDepartureWalk = GroundWalk;

TEST_P(ApronDepartureWalk, LoadsPushesBackTurnsAndTaxisToTheRunway) {
  toStand();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watched->loadingBar);
  EXPECT_EQ(watched->loadingBar->parent(), watched.get());
  // The loading timer runs on while the level is paused (and the paused tick costs nothing,
  // so the request's own values show).
  level->pause();
  EXPECT_TRUE(runUntil([&] { return watched->flightPhase == "request_taxi"; }, 500));
  level->unPause();
  const bool fast = apron().airport == 1 && GetParam().ffwd == 2;
  EXPECT_EQ(frameCount - standFrame, fast ? 120 : 360);
  EXPECT_EQ(watched->fuel, 100);
  EXPECT_EQ(watched->cashBonus, 1500);
  EXPECT_EQ(watched->arrivalOrDeparture, "departure");
  EXPECT_TRUE(watched->loadingBar) << "the bar stays until the pushback";

  // Pushback: tail first, the picture half-turned, the bar gone.
  watched->pushBack();
  const int gate = standInfo().gate;
  const bool freedAtPushback = apron().airport == 1 && (gate == 0 || gate == 5);
  EXPECT_EQ(watched->flightPhase, "taxi_out");
  EXPECT_EQ(watched->body->scaleX, -1);
  EXPECT_EQ(watched->body->scaleY, -1);
  EXPECT_FALSE(watched->loadingBar);
  EXPECT_FALSE(watched->loadingAnimationOn);
  EXPECT_DOUBLE_EQ(watched->speed, apron().airport == 1 ? watched->taxiSpeed / 2 : 20);
  EXPECT_NEAR(std::fmod(watched->heading - dep().standHeading + 360, 360), 180, 5 * GetParam().ffwd + 0.01);
  EXPECT_EQ(*flag(gate), !freedAtPushback);

  // The pushback point: upright again on the stand heading, stopped, the gate free.
  ASSERT_TRUE(runUntil([&] { return captured(departurePoint(standInfo().pushback)) >= 0; }, 800));
  EXPECT_EQ(watched->body->scaleX, 1);
  EXPECT_EQ(watched->body->scaleY, 1);
  EXPECT_EQ(watched->speed, 0);
  EXPECT_FALSE(*flag(gate));
  const double pause = apron().airport == 1 ? 1560 / GetParam().ffwd : 1560;
  const int turnAt = frameCount;
  ASSERT_TRUE(runUntil([&] { return watched->speed > 0; }, 200));
  EXPECT_NEAR((frameCount - turnAt) * frameMs, pause, frameMs);
  EXPECT_DOUBLE_EQ(watched->speedAssigned,
                   apron().airport == 1 || apron().airport == 3 ? watched->taxiSpeed : 40);
  // No pushback point of another gate turns it again.
  for (const std::string& c : captures)
    if (c.rfind(standInfo().departure, 0) == 0 && c != departurePoint(standInfo().pushback))
      for (const StandInfo& other : apron().stands)
        if (other.departure == std::string(standInfo().departure) && other.gate != gate) {
          EXPECT_NE(c, departurePoint(other.pushback)) << "passed over without a turn";
        }

  if (GetParam().clearance == Clearance::WhileTaxiing) {
    watched->cleared_immediate_takeoff();
    double slowest = watched->speed;
    ASSERT_TRUE(runUntil(
        [&] {
          slowest = std::min(slowest, watched->speed);
          return plan(*watched) == dep().runwayDeparture;
        },
        1500));
    EXPECT_GT(slowest, 0) << "not held at the hold line";
    EXPECT_GE(captured(departurePoint(dep().holdLine)), 0);
  } else {
    ASSERT_TRUE(runUntil([&] { return captured(departurePoint(dep().holdLine)) >= 0; }, 1500));
    EXPECT_EQ(watched->speed, 0) << "held short";
    double x = watched->posX, y = watched->posY;
    for (int i = 0; i < 48; ++i) frame();
    EXPECT_EQ(watched->posX, x);
    EXPECT_EQ(watched->posY, y);
    EXPECT_EQ(plan(*watched), standInfo().departure);
    watched->cleared_for_takeoff();
    ASSERT_TRUE(runUntil([&] { return plan(*watched) == dep().runwayDeparture; }, 300));
  }
  EXPECT_EQ(watched->flightPhase, "past_hold_line");
  EXPECT_GT(captured(departurePoint(dep().handover)), captured(departurePoint(dep().holdLine)));
  EXPECT_EQ(watched->panelInfoParameter,
            std::string("RUNWAY ") + (std::string(dep().runwayDeparture)
                                          .substr(7, std::string(dep().runwayDeparture).find("_dep") - 7)));
}

// ---- runway departures: line-up, take-off by clearance, rotation booked once, recycle.
using RunwayDepartureWalk = GroundWalk;

TEST_P(RunwayDepartureWalk, LinesUpTakesOffOnceAndLeavesTheWorld) {
  toStand();
  if (HasFatalFailure()) return;
  toRunway();
  if (HasFatalFailure()) return;
  const int airport = apron().airport;
  const bool taxiMultiples = airport == 1 || airport == 3;
  const Clearance clearance = GetParam().clearance;

  if (dep().runwayDeparture == std::string("Runway_05_departure")) {
    // Down the runway past its points without effect, then the half turn in place.
    ASSERT_TRUE(runUntil([&] { return captured(runwayPoint("wpt2")) >= 0; }, 1500));
    EXPECT_EQ(captured(runwayPoint("wpt3")), -1);
    EXPECT_EQ(watched->speed, 0);
    const int at = frameCount;
    ASSERT_TRUE(runUntil([&] { return watched->speed > 0 || clearance == Clearance::WhileTaxiing; }, 200));
    if (clearance != Clearance::WhileTaxiing) {
      EXPECT_NEAR((frameCount - at) * frameMs, 3125, frameMs);
    }
  }

  // The line-up point.
  ASSERT_TRUE(runUntil([&] { return captured(runwayPoint(lineUpPoint())) >= 0; }, 1500));
  if (clearance == Clearance::LineUpFirst) {
    EXPECT_EQ(watched->speed, 0);
    EXPECT_EQ(watched->flightPhase, "past_hold_line");
    for (int i = 0; i < 48; ++i) frame();
    EXPECT_EQ(watched->speed, 0) << "stands lined up until cleared";
    watched->cleared_for_takeoff();
  } else if (clearance == Clearance::WhileTaxiing) {
    EXPECT_DOUBLE_EQ(watched->speed, airport == 1 ? 1.75 * taxi() : 69);
  }

  // The take-off point starts the roll with the clearance's start speed.
  ASSERT_TRUE(runUntil([&] { return captured(runwayPoint(takeOffPoint())) >= 0; }, 600));
  EXPECT_EQ(watched->flightPhase, "takeoff_roll");
  EXPECT_EQ(watched->speedAssigned, watched->departureSpeed);
  if (clearance == Clearance::WhileTaxiing) {
    EXPECT_DOUBLE_EQ(watched->speed, taxiMultiples ? 2 * taxi() : 80);
  } else {
    EXPECT_DOUBLE_EQ(watched->speed, taxiMultiples ? 1.5 * taxi() : 60);
  }
  EXPECT_EQ(bookingsOf("departure"), 0);

  // Lift-off strictly above the rotation speed, booked once; then out of the world.
  ASSERT_TRUE(runUntil([&] { return watched->rotated; }, 1500));
  EXPECT_GT(watched->speed, watched->rotationSpeed);
  EXPECT_EQ(watched->flightPhase, "climbout");
  EXPECT_EQ(watched->altitudeAssigned, 500);
  EXPECT_EQ(bookingsOf("departure"), 1);
  ASSERT_TRUE(runUntil([&] { return !watched->active; }, 3000));
  EXPECT_EQ(bookingsOf("departure"), 1);
  EXPECT_EQ(bookingsOf("arrival"), 1);
  EXPECT_EQ(level->book.departures, 1);
  EXPECT_FALSE(watched->rotated) << "recycled";
}

INSTANTIATE_TEST_SUITE_P(Routes, ApronArrivalWalk, ::testing::ValuesIn(walkCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Routes, ApronDepartureWalk, ::testing::ValuesIn(walkCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Routes, RunwayDepartureWalk, ::testing::ValuesIn(walkCases()), caseName);

}  // namespace
}  // namespace routes_test

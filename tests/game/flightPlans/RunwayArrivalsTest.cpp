// Each runway arrival flown from its spawn line through every point of its table to its
// hand-over, on the aircraft's own motion: the phase, instruction and runway text at each
// point; the crossing routes stop at their hold-short point until the cross command.
#include <cmath>
#include <string>
#include <vector>

#include "flightPlans/Airports.h"
#include "flightPlans/Route.h"
#include "game/flightPlans/RouteFixture.h"
#include "general/Livery.h"
#include "platform/display/Clip.h"
#include "popups/Popup.h"

namespace flightplans_test {
namespace {

struct ArrivalCase {
  int airport;
  const char* route;
  double x, y, heading;  // the spawn line's start (outside the play field) and direction
  const char* runway;
  std::vector<const char*> phases;  // the phase after each point, in table order
  int crossingStart;                // point that starts the crossing (0: none)
  const char* crossed;              // the crossed runway's text
  int holdShort;                    // the hold-short point (0: none)
  const char* next;                 // the route handed over to
  bool booksArrival;                // books the arrival itself (airports 4 and 6)
};

const char* const kIn = "inbound";
const char* const kFinal = "final_approach";
const char* const kRoll = "landing_roll";
const char* const kShort = "taxi_in_short";
const char* const kTaxi = "taxi_in";

const std::vector<ArrivalCase>& cases() {
  static const std::vector<ArrivalCase> all = {
      {1,
       "Runway_27L_arrival",
       950,
       1068,
       360,
       "RUNWAY 27L",
       {kIn, kFinal, kRoll, kShort, kShort, kShort, kTaxi},
       4,
       "RUNWAY 27R",
       6,
       "Apron1_arrival",
       false},
      {1,
       "Runway_27R_arrival",
       950,
       -300,
       180,
       "RUNWAY 27R",
       {kIn, kFinal, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron1_arrival",
       false},
      {1,
       "Runway_18_arrival",
       -300,
       60,
       90,
       "RUNWAY 18",
       {kIn, kFinal, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron2_arrival",
       false},
      {1,
       "Runway_05_arrival",
       -300,
       514,
       110,
       "RUNWAY 05",
       {kIn, kFinal, kRoll, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron3_arrival",
       false},
      {2,
       "Runway_03_arrival",
       -300,
       534,
       100,
       "RUNWAY 03",
       {kIn, kFinal, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron2_arrival",
       false},
      {2,
       "Runway_09_arrival",
       -300,
       500,
       50,
       "RUNWAY 09",
       {kIn, kFinal, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron2_arrival",
       false},
      {2,
       "Runway_33_arrival",
       1324,
       192,
       230,
       "RUNWAY 33",
       {kIn, kFinal, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron1_arrival",
       false},
      {3,
       "Runway_03_arrival_3",
       1199,
       1068,
       293,
       "RUNWAY 03",
       {kIn, kFinal, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron1_arrival",
       false},
      {3,
       "Runway_33_arrival_3",
       940,
       1068,
       330,
       "RUNWAY 33",
       {kIn, kFinal, kRoll, kShort, kShort, kShort, kTaxi},
       4,
       "RUNWAY 03",
       6,
       "Apron1_arrival",
       false},
      {3,
       "Runway_27_arrival",
       1324,
       1068,
       328.5,
       "RUNWAY 27",
       {kIn, kFinal, kRoll, kShort, kShort, kShort, kShort, kTaxi},
       4,
       "RUNWAY 03",
       7,
       "Apron2_arrival",
       false},
      {4,
       "Runway_10_arrival",
       -300,
       197,
       93.3,
       "RUNWAY 10",
       {kIn, kFinal, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron1_arrival",
       true},
      {4,
       "Runway_06_arrival",
       -300,
       946,
       63.1,
       "RUNWAY 06",
       {kIn, kFinal, kRoll, kTaxi},
       0,
       "",
       0,
       "Apron1_arrival",
       true},
      {6,
       "Runway_34_arrival",
       758,
       1068,
       318.4,
       "RUNWAY 34",
       {kIn, kFinal, kRoll, kShort, kShort, kShort, kTaxi},
       4,
       "RUNWAY 27",
       6,
       "Apron1_arrival",
       true},
      {6,
       "Runway_27_arrival_6",
       1324,
       -300,
       221.4,
       "RUNWAY 27",
       {kIn, kIn, kFinal, kRoll, kShort, kShort, kShort, kTaxi},
       5,
       "RUNWAY 34",
       7,
       "Apron1_arrival",
       true},
  };
  return all;
}

class RunwayArrivalsTest : public RouteFixture, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(RunwayArrivalsTest, FliesEveryPointToItsHandOver) {
  const ArrivalCase& c = GetParam();
  makeSlot(c.airport);
  auto plan = spawn(c.route, c.x, c.y, c.heading);
  auto route = std::dynamic_pointer_cast<Route>(plan);
  ASSERT_TRUE(route);
  ASSERT_EQ(route->waypointCount(), static_cast<int>(c.phases.size()));
  EXPECT_EQ(a->panelInfoParameter, c.runway);
  ASSERT_TRUE(a->threshold);
  EXPECT_EQ(a->flightPhase, "inbound");
  EXPECT_FALSE(a->body->visible);

  int reached = 0;  // points spent so far, which must fall in table order
  bool crossed = false;
  for (int frame = 0; frame < 24 * 240 && a->flightPlan == plan; ++frame) {
    this->frame();
    ASSERT_TRUE(a->active) << c.route << " frame " << frame;
    while (reached < route->waypointCount() && !route->waypoint(reached + 1)->active) {
      ++reached;
      SCOPED_TRACE(std::string(c.route) + " point " + std::to_string(reached));
      // No later point may be spent before this one.
      for (int later = reached + 1; later <= route->waypointCount(); ++later)
        if (!route->waypoint(later)->active && later != reached + 1)
          ADD_FAILURE() << "point " << later << " spent early";
      EXPECT_EQ(a->flightPhase, c.phases[reached - 1]);
      bool crossing = c.crossingStart && reached >= c.crossingStart;
      bool last = reached == route->waypointCount();
      EXPECT_EQ(a->panelInfoParameter, crossing ? c.crossed : c.runway);
      const char* expectInstruction = last       ? "hold_short"
                                      : crossed  ? "cross_a_runway"
                                      : crossing ? "hold_short_of_a_runway"
                                                 : "hold_short";
      EXPECT_EQ(a->instruction, expectInstruction);
      if (reached == 1) {
        EXPECT_TRUE(a->body->visible);
        EXPECT_TRUE(a->shadow->visible);
        EXPECT_DOUBLE_EQ(a->speedAssigned, a->arrivalSpeed);
      }
      if (reached == c.holdShort) {
        // Without the cross command the aircraft stops at its hold-short point and waits.
        for (int i = 0; i < 24 * 10; ++i) this->frame();
        double x = a->posX, y = a->posY;
        for (int i = 0; i < 24 * 10; ++i) this->frame();
        EXPECT_DOUBLE_EQ(a->speed, 0);
        EXPECT_DOUBLE_EQ(a->posX, x);
        EXPECT_DOUBLE_EQ(a->posY, y);
        EXPECT_EQ(a->flightPlan, plan);
        EXPECT_EQ(a->instruction, "hold_short_of_a_runway");
        EXPECT_TRUE(route->waypoint(reached + 1)->active);
        // The cross command: the crossing instruction and taxi speed again.
        a->instruction = "cross_a_runway";
        a->manipulateAircraft(nullptr, std::nullopt, std::nullopt, std::nullopt, a->taxiSpeed, a->taxiSpeed);
        crossed = true;
      }
    }
  }
  ASSERT_EQ(reached, route->waypointCount())
      << c.route << " stopped after point " << reached << " at (" << a->posX << ", " << a->posY << ")";
  ASSERT_TRUE(a->flightPlan);
  EXPECT_EQ(a->flightPlan->routeName(), c.next);
  EXPECT_EQ(a->flightPhase, "taxi_in");
  EXPECT_EQ(a->instruction, "hold_short");
  EXPECT_DOUBLE_EQ(a->altitude, 0);
  EXPECT_EQ(level->book.arrivals, c.booksArrival ? 1 : 0);
}

// The airports spawn their runway arrivals on the lines flown above.
TEST(RunwayArrivalSpawns, AirportSpawnLinesAreTheFlownOnes) {
  int matched = 0;
  for (int n : {1, 2, 3, 4, 6}) {
    const airports::AirportRecord& airport = airports::record(n);
    std::vector<airports::Arrival> spawns = airport.primary;
    for (const auto& s : airport.special1.arrivals) spawns.push_back(s);
    for (const auto& s : spawns) {
      if (std::string(s.route).rfind("Runway_", 0) != 0) continue;
      bool found = false;
      for (const auto& c : cases()) {
        if (c.airport != n || std::string(c.route) != s.route) continue;
        found = true;
        EXPECT_DOUBLE_EQ(s.x, c.x) << s.route;
        EXPECT_DOUBLE_EQ(s.y, c.y) << s.route;
        EXPECT_DOUBLE_EQ(s.heading, c.heading) << s.route;
      }
      EXPECT_TRUE(found) << "airport " << n << " spawns " << s.route;
      matched += found;
    }
  }
  EXPECT_EQ(matched, 14);
}

INSTANTIATE_TEST_SUITE_P(AllFourteen, RunwayArrivalsTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.route); });

// ---- particular behaviours

class RunwayArrivalDetailTest : public RouteFixture {
 protected:
  // Flies until the named route's point n is spent (or the plan changes).
  void flyTo(const std::shared_ptr<Route>& route, int n, int maxFrames = 24 * 200) {
    for (int i = 0; i < maxFrames && route->waypoint(n)->active && a->flightPlan == route; ++i) this->frame();
    ASSERT_FALSE(route->waypoint(n)->active) << route->routeName() << " point " << n;
  }
};

TEST_F(RunwayArrivalDetailTest, FirstAircraftInsideItsEntryBoxIsCaughtOnItsFirstFrame) {
  makeSlot(1);
  auto route =
      std::dynamic_pointer_cast<Route>(spawn("Runway_18_arrival", -30, 60, 90, Livery::B737_red, 550));
  this->frame();
  EXPECT_FALSE(route->waypoint(1)->active);
  EXPECT_TRUE(a->body->visible);
}

// Runway 18's touchdown point at (558, 228), walked by the route engine from the spawn line:
// on the glide the altitude is the distance to that point less 12, and the point catches
// the aircraft on the first frame that brings it within 10 px of it on both axes.
TEST_F(RunwayArrivalDetailTest, Runway18TouchesDownWhereItsGlideEnds) {
  const double touchX = 558, touchY = 228;
  makeSlot(1);
  auto route = std::dynamic_pointer_cast<Route>(spawn("Runway_18_arrival", -300, 60, 90));
  ASSERT_TRUE(route);
  int frames = 0, glideFrames = 0;
  double lastY = a->posY, stepY = 0;
  while (route->waypoint(3)->active && a->flightPlan == route && frames < 24 * 120) {
    stepY = a->posY - lastY;
    lastY = a->posY;
    // The frame that catches a point snaps the position after the altitude is taken.
    const bool gliding = a->flightPhase == "final_approach";
    this->frame();
    ++frames;
    if (!gliding || !route->waypoint(3)->active) continue;
    ++glideFrames;
    EXPECT_NEAR(a->altitude, std::hypot(a->posX - touchX, a->posY - touchY) - 12, 1e-9) << "frame " << frames;
    EXPECT_FALSE(std::fabs(a->posX - touchX) <= 10 && std::fabs(a->posY - touchY) <= 10)
        << "within the box but not caught at frame " << frames;
  }
  ASSERT_FALSE(route->waypoint(3)->active);
  EXPECT_GT(glideFrames, 100);
  // The last free position lay just short of the box; one more frame's travel entered it.
  EXPECT_LT(lastY, touchY - 10);
  EXPECT_GE(lastY + stepY, touchY - 10);
  EXPECT_EQ(frames, 1016);
  EXPECT_EQ(a->flightPhase, "landing_roll");
  EXPECT_DOUBLE_EQ(a->posX, 558.2);
  EXPECT_DOUBLE_EQ(a->posY, 218.4);
}

TEST_F(RunwayArrivalDetailTest, CrossCommandBeforeTheHoldShortPointPassesWithoutStopping) {
  makeSlot(1);
  auto route = std::dynamic_pointer_cast<Route>(spawn("Runway_27L_arrival", 950, 1068, 360));
  flyTo(route, 5);
  a->instruction = "cross_a_runway";
  flyTo(route, 6);
  EXPECT_GT(a->speed, 0);
  flyTo(route, 7);
  EXPECT_EQ(a->instruction, "hold_short");
  EXPECT_EQ(a->flightPlan->routeName(), "Apron1_arrival");
}

TEST_F(RunwayArrivalDetailTest, SnowClosedRunwayFinesTheLanding) {
  makeSlot(6);
  level->ground.setRunwayClosed(34, true);
  auto route = std::dynamic_pointer_cast<Route>(spawn("Runway_34_arrival", 758, 1068, 318.4));
  flyTo(route, 3);
  EXPECT_DOUBLE_EQ(level->book.salary, -10000);
  ASSERT_TRUE(level->dialogs.popup);
  EXPECT_EQ(level->dialogs.popup->popupText, "Do not use runway 34!!  We are trying to clear the snow!");
  EXPECT_EQ(level->dialogs.popup->character, "supervisor_neutral");
  EXPECT_EQ(a->flightPhase, "landing_roll");
}

TEST_F(RunwayArrivalDetailTest, OpenRunwayIsNotFined) {
  makeSlot(6);
  level->ground.setRunwayClosed(34, true);  // the other runway's closure does not matter
  auto route = std::dynamic_pointer_cast<Route>(spawn("Runway_27_arrival_6", 1324, -300, 221.4));
  flyTo(route, 4);
  EXPECT_DOUBLE_EQ(level->book.salary, 0);
  level->ground.setRunwayClosed(27, true);
  makeSlot(6);
  route = std::dynamic_pointer_cast<Route>(spawn("Runway_27_arrival_6", 1324, -300, 221.4));
  flyTo(route, 4);
  EXPECT_DOUBLE_EQ(level->book.salary, -10000);
}

TEST_F(RunwayArrivalDetailTest, Airport4BooksTheArrivalAtTheRunwayExit) {
  makeSlot(4);
  auto route = std::dynamic_pointer_cast<Route>(spawn("Runway_10_arrival", -300, 197, 93.3));
  flyTo(route, 3);
  EXPECT_EQ(level->book.arrivals, 0);
  flyTo(route, 4);
  EXPECT_EQ(level->book.arrivals, 1);
  EXPECT_DOUBLE_EQ(level->book.salary, a->cashBonus);
}

TEST_F(RunwayArrivalDetailTest, AfterTouchdownTheAircraftRollsOutToItsTarget) {
  makeSlot(1);
  auto route = std::dynamic_pointer_cast<Route>(spawn("Runway_27R_arrival", 950, -300, 180));
  flyTo(route, 3);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 2 * a->taxiSpeed);
  EXPECT_DOUBLE_EQ(a->altitude, 0);
  EXPECT_DOUBLE_EQ(a->altitudeAssigned, 0);
  EXPECT_EQ(a->threshold, route->waypoint(3));
}

TEST_F(RunwayArrivalDetailTest, RunwayChangeHandOverIsCaughtByTheTouchdownPointNextFrame) {
  makeSlot(1);
  a->active = true;
  a->setAircraftType(Livery::B737_red);
  // As the runway change installs it at its threshold, on the touchdown point.
  auto route = std::dynamic_pointer_cast<Route>(createRoute("Runway_05_arrival", *a));
  a->manipulateAircraft(route, "landing_roll", 402, 572.5, 130, 60, 50.8, 50.8, 0, 0);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 60);
  this->frame();
  EXPECT_FALSE(route->waypoint(3)->active);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 70);   // the route's own roll-out target
  EXPECT_TRUE(route->waypoint(1)->active);  // entry and final stay, off the path
  EXPECT_TRUE(route->waypoint(2)->active);
  flyTo(route, 5);
  EXPECT_EQ(a->flightPlan->routeName(), "Apron3_arrival");
}

TEST_F(RunwayArrivalDetailTest, AbortedTakeoffRollsOutPastTheTouchdownPointAndCrosses) {
  makeSlot(1);
  a->active = true;
  a->setAircraftType(Livery::B737_red);
  // On runway 27L west of its touchdown point, heading 270, as the abort leaves it.
  auto route = std::dynamic_pointer_cast<Route>(createRoute("Runway_27L_arrival", *a));
  a->manipulateAircraft(route, "landing_roll", 640, 352, 90, a->taxiSpeed, 270, 270, 0, 0);
  a->instruction = "hold_short";
  flyTo(route, 4);
  EXPECT_TRUE(route->waypoint(3)->active);
  EXPECT_EQ(a->flightPhase, "taxi_in_short");
  EXPECT_EQ(a->panelInfoParameter, "RUNWAY 27R");
  flyTo(route, 6);
  for (int i = 0; i < 48; ++i) this->frame();
  EXPECT_DOUBLE_EQ(a->speed, 0);  // waiting for the cross command
}

TEST_F(RunwayArrivalDetailTest, AircraftAboutToCrashStillLandsAtTheTouchdownPoint) {
  makeSlot(2);
  auto route = std::dynamic_pointer_cast<Route>(spawn("Runway_09_arrival", -300, 500, 50));
  flyTo(route, 2);
  a->flightPhase = "aboutToCrash";
  flyTo(route, 3);
  EXPECT_EQ(a->flightPhase, "landing_roll");
  EXPECT_DOUBLE_EQ(a->altitude, 0);
}

TEST_F(RunwayArrivalDetailTest, ExpediteSpeedLastsUntilTheNextPointThatSetsASpeed) {
  makeSlot(1);
  auto route = std::dynamic_pointer_cast<Route>(spawn("Runway_27L_arrival", 950, 1068, 360));
  flyTo(route, 3);
  a->manipulateAircraft(nullptr, "expedite_off", std::nullopt, std::nullopt, 120, 120);
  flyTo(route, 4);  // the crossing start sets no speed
  EXPECT_DOUBLE_EQ(a->speedAssigned, 120);
  EXPECT_EQ(a->flightPhase, "taxi_in_short");
  flyTo(route, 5);
  EXPECT_DOUBLE_EQ(a->speedAssigned, a->taxiSpeed);
}

}  // namespace
}  // namespace flightplans_test

// Every point of the fourteen runway arrival routes, one capture at a time: the snap, the
// speeds, the target heading, the phase, the instruction, the runway text, the restacks,
// the landing hook and the booking that each point's action leaves behind. Flown at double
// speed, so that multiples of the taxi speed (65) and literal speeds (40, 50, 70) differ.
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "flightPlans/Route.h"
#include "game/flightPlans/RouteFixture.h"
#include "general/Livery.h"

namespace {

using flightplans_test::RouteFixture;

// A level that counts its landing hook and records every restack request.
class RecordingLevel : public Level {
 public:
  using Level::Level;
  // Counts the call and goes no further: the base class's own planeCounter does not run on this
  // level.
  void planeCounter() override { ++landings; }
  // Records first, then passes the request on, so the aircraft is still restacked as on a plain
  // level.
  void setAircraftIndex(Aircraft& ac, const std::string& position) override {
    restacks.push_back(position);
    Level::setAircraftIndex(ac, position);
  }
  int landings = 0;
  std::vector<std::string> restacks;
};

// The route fixture on a recording level.
class RecordingFixture : public RouteFixture {
 protected:
  // The base constructor has already built a plain level for airport 1 through the default
  // makeLevel, because its body runs before this one. useLevel returns early when the airport is
  // unchanged, so the pointer must be cleared before it will build the recording level.
  RecordingFixture() {
    // Levels made from here on, also those made by makeSlot for another airport, go through this
    // factory, which keeps `recording` pointing at the same object as `level`.
    makeLevel = [this](Main& m, int airport) {
      recording = std::make_shared<RecordingLevel>(m, airport);
      return recording;
    };
    level = nullptr;
    useLevel(1);
  }
  std::shared_ptr<RecordingLevel> recording;
};

// Set on the aircraft before each capture, so that an untouched field shows.
constexpr double kSpeed = 33, kTarget = 33, kHeading = 123, kAltitude = 77;
const char* const kPhase = "untouched";

// One row states what may change when its point is captured. An optional field left out means the
// marker value must survive, so a row with target 130 and no speed proves that the point changes
// the target alone. Designated initializers must follow the declaration order, so the order of
// these fields also fixes how the table is written.
struct PointRow {
  double x, y;
  // Where the snap leaves the aircraft if that is not the place it was captured at.
  // Runway_18_arrival's second point is caught at (521, 60) and puts the aircraft at (511.9, 60).
  std::optional<double> fixX = std::nullopt, fixY = std::nullopt;
  std::optional<double> speed = std::nullopt;    // none: untouched
  std::optional<double> target = std::nullopt;   // none: untouched
  std::optional<double> heading = std::nullopt;  // target heading; none: untouched
  const char* phase = nullptr;                   // none: untouched
  bool landed = false;                           // altitude and target altitude 0
  // Compared as a whole list: two equal requests in a row count as two, which is why touchdown
  // rows hold "bottom" twice.
  std::vector<std::string> restacks = {};        // asked of the level by the route itself
  int landings = 0;                              // planeCounter calls
  int bookings = 0;                              // adjustCount("arrival", ...) calls
  // Instruction and panel text get no marker between points. What one point sets stays until a
  // later one changes it, so each row after a switch must repeat the value.
  const char* instruction = "hold_short";        // after the point
  const char* panelText = nullptr;               // none: the route's own runway text
  const char* next = nullptr;                    // the route handed over to
  bool visible = true;                           // picture and shadow after the point
};

// A route with its points in table order; the row at index i describes waypoint i + 1.
struct RouteCase {
  int airport;
  const char* route;
  const char* runway;
  // Number of the touchdown point, counted from 1. It is 3 except on Runway_27_arrival_6, which
  // has one more turn before the final approach.
  int threshold;
  std::vector<PointRow> points;
};

// At double speed: taxiSpeed 65, a B737's arrivalSpeed 280.
constexpr double kTaxi = 65, kArrival = 280;
const char* const kHS = "hold_short";
const char* const kHSR = "hold_short_of_a_runway";

// The entry point brings the aircraft to its arrival speed at once, since speed and target are
// both set; heading, phase and altitude stay as they were.
PointRow entryAt(double x, double y) {
  return {.x = x, .y = y, .speed = kArrival, .target = kArrival};
}

// The list is built on the first call and shared afterwards. Touchdown targets are a multiple of
// the taxi speed or a literal: 2 * 65 = 130 and 1.75 * 65 = 113.75 against 50 or 70. Routes that
// cross another runway show hold_short_of_a_runway and that runway's name from the taxi_in_short
// point on, stop at speed 0, and return to hold_short at the hand-over. Bookings of 1 stand only
// at airports 4 and 6, landings of 1 only at airport 3.
const std::vector<RouteCase>& routes() {
  static const std::vector<RouteCase> all = {
      {1,
       "Runway_27L_arrival",
       "RUNWAY 27L",
       3,
       {entryAt(950, 798),
        {.x = 950, .y = 388, .heading = 270, .phase = "final_approach"},
        {.x = 679,
         .y = 352,
         .target = 2 * kTaxi,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 520, .y = 352, .phase = "taxi_in_short", .instruction = kHSR, .panelText = "RUNWAY 27R"},
        {.x = 371,
         .y = 352,
         .speed = kTaxi,
         .target = kTaxi,
         .heading = 315,
         .instruction = kHSR,
         .panelText = "RUNWAY 27R"},
        {.x = 353,
         .y = 329,
         .speed = 0,
         .target = 0,
         .restacks = {"top"},
         .instruction = kHSR,
         .panelText = "RUNWAY 27R"},
        {.x = 324,
         .y = 305,
         .heading = 360,
         .phase = "taxi_in",
         .instruction = kHS,
         .panelText = "RUNWAY 27R",
         .next = "Apron1_arrival"}}},
      {1,
       "Runway_27R_arrival",
       "RUNWAY 27R",
       3,
       {entryAt(950, -30),
        {.x = 950, .y = 272, .heading = 270, .phase = "final_approach"},
        {.x = 679,
         .y = 308,
         .target = 2 * kTaxi,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 330,
         .y = 308,
         .speed = kTaxi,
         .target = kTaxi,
         .heading = 360,
         .phase = "taxi_in",
         .next = "Apron1_arrival"}}},
      {1,
       "Runway_18_arrival",
       "RUNWAY 18",
       3,
       {entryAt(-30, 60),
        {.x = 521, .y = 60, .fixX = 511.9, .fixY = 60, .heading = 180, .phase = "final_approach"},
        {.x = 558,
         .y = 228,
         .fixX = 558.2,
         .fixY = 218.4,
         .target = 1.75 * kTaxi,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 558,
         .y = 550,
         .fixX = 558.2,
         .fixY = 540.1,
         .speed = kTaxi,
         .target = kTaxi,
         .heading = 90,
         .phase = "taxi_in",
         .next = "Apron2_arrival"}}},
      {1,
       "Runway_05_arrival",
       "RUNWAY 05",
       3,
       {entryAt(-50, 610),
        {.x = 221, .y = 705, .heading = 50.8, .phase = "final_approach"},
        {.x = 400,
         .y = 574,
         .target = 70,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 554, .y = 449, .speed = 1.5 * kTaxi, .target = kTaxi, .heading = 360},
        {.x = 551,
         .y = 434,
         .speed = kTaxi,
         .target = kTaxi,
         .heading = 270,
         .phase = "taxi_in",
         .next = "Apron3_arrival"}}},
      {2,
       "Runway_03_arrival",
       "RUNWAY 03",
       3,
       {entryAt(0, 589),
        {.x = 521, .y = 678, .heading = 30, .phase = "final_approach"},
        {.x = 678,
         .y = 449,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 849,
         .y = 156,
         .speed = 40,
         .target = 40,
         .heading = 255,
         .phase = "taxi_in",
         .next = "Apron2_arrival"}}},
      {2,
       "Runway_09_arrival",
       "RUNWAY 09",
       3,
       {entryAt(0, 247),
        {.x = 154, .y = 102, .heading = 90, .phase = "final_approach"},
        {.x = 471,
         .y = 101,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 812,
         .y = 101,
         .speed = 40,
         .target = 40,
         .heading = 225,
         .phase = "taxi_in",
         .next = "Apron2_arrival"}}},
      {2,
       "Runway_33_arrival",
       "RUNWAY 33",
       3,
       {entryAt(1024, 444),
        {.x = 776, .y = 659, .heading = 330, .phase = "final_approach"},
        {.x = 603,
         .y = 451,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 438,
         .y = 159,
         .speed = 40,
         .target = 40,
         .heading = 105,
         .phase = "taxi_in",
         .next = "Apron1_arrival"}}},
      {3,
       "Runway_03_arrival_3",
       "RUNWAY 03",
       3,
       {entryAt(383, 721),
        {.x = 211, .y = 646, .heading = 30, .phase = "final_approach"},
        {.x = 316,
         .y = 379,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"},
         .landings = 1},
        {.x = 473,
         .y = 111,
         .speed = kTaxi,
         .target = kTaxi,
         .heading = 150,
         .phase = "taxi_in",
         .next = "Apron1_arrival"}}},
      {3,
       "Runway_33_arrival_3",
       "RUNWAY 33",
       3,
       {entryAt(741, 721),
        {.x = 652, .y = 566, .phase = "final_approach"},
        {.x = 544,
         .y = 381,
         .fixX = 549,
         .fixY = 390,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"},
         .landings = 1},
        {.x = 464,
         .y = 241,
         .phase = "taxi_in_short",
         .restacks = {"top"},
         .instruction = kHSR,
         .panelText = "RUNWAY 03"},
        {.x = 388,
         .y = 105,
         .speed = kTaxi,
         .target = kTaxi,
         .heading = 90,
         .instruction = kHSR,
         .panelText = "RUNWAY 03"},
        {.x = 449, .y = 107, .speed = 0, .target = 0, .instruction = kHSR, .panelText = "RUNWAY 03"},
        {.x = 475,
         .y = 114,
         .heading = 150,
         .phase = "taxi_in",
         .instruction = kHS,
         .panelText = "RUNWAY 03",
         .next = "Apron1_arrival"}}},
      {3,
       "Runway_27_arrival",
       "RUNWAY 27",
       3,
       {entryAt(1022, 575),
        {.x = 865, .y = 320, .heading = 270, .phase = "final_approach"},
        {.x = 587,
         .y = 304,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"},
         .landings = 1},
        {.x = 353, .y = 306, .phase = "taxi_in_short", .instruction = kHSR, .panelText = "RUNWAY 03"},
        {.x = 286,
         .y = 303,
         .speed = kTaxi,
         .target = kTaxi,
         .heading = 145,
         .instruction = kHSR,
         .panelText = "RUNWAY 03"},
        {.x = 306,
         .y = 345,
         .speed = kTaxi,
         .target = kTaxi,
         .heading = 90,
         .instruction = kHSR,
         .panelText = "RUNWAY 03"},
        {.x = 317,
         .y = 340,
         .speed = 0,
         .target = 0,
         .restacks = {"top"},
         .instruction = kHSR,
         .panelText = "RUNWAY 03"},
        {.x = 350,
         .y = 338,
         .phase = "taxi_in",
         .instruction = kHS,
         .panelText = "RUNWAY 03",
         .next = "Apron2_arrival"}}},
      {4,
       "Runway_10_arrival",
       "RUNWAY 10",
       3,
       {entryAt(0, 214),
        {.x = 200, .y = 226, .phase = "final_approach"},
        {.x = 470,
         .y = 241,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 794,
         .y = 259,
         .speed = 40,
         .target = 40,
         .heading = 228,
         .phase = "taxi_in",
         .bookings = 1,
         .next = "Apron1_arrival"}}},
      {4,
       "Runway_06_arrival",
       "RUNWAY 06",
       3,
       {entryAt(136, 724),
        {.x = 270, .y = 657, .phase = "final_approach"},
        {.x = 531,
         .y = 523,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 819,
         .y = 377,
         .speed = 40,
         .target = 40,
         .heading = 286,
         .phase = "taxi_in",
         .bookings = 1,
         .next = "Apron1_arrival"}}},
      {6,
       "Runway_34_arrival",
       "RUNWAY 34",
       3,
       {entryAt(454, 723),
        {.x = 359, .y = 617, .fixX = 368, .fixY = 626.8, .heading = 340.4, .phase = "final_approach"},
        {.x = 277,
         .y = 377,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 174,
         .y = 87,
         .speed = 40,
         .target = 40,
         .heading = 70,
         .phase = "taxi_in_short",
         .instruction = kHSR,
         .panelText = "RUNWAY 27"},
        {.x = 207,
         .y = 80,
         .speed = 40,
         .target = 40,
         .heading = 160.4,
         .instruction = kHSR,
         .panelText = "RUNWAY 27"},
        {.x = 224,
         .y = 136,
         .speed = 0,
         .target = 0,
         .restacks = {"top"},
         .instruction = kHSR,
         .panelText = "RUNWAY 27"},
        {.x = 236,
         .y = 168,
         .phase = "taxi_in",
         .bookings = 1,
         .instruction = kHS,
         .panelText = "RUNWAY 27",
         .next = "Apron1_arrival"}}},
      {6,
       "Runway_27_arrival_6",
       "RUNWAY 27",
       4,
       {entryAt(1024, 49),
        {.x = 870, .y = 219, .fixX = 874.8, .fixY = 209.5, .heading = 294},
        {.x = 680, .y = 155, .heading = 270, .phase = "final_approach"},
        {.x = 426,
         .y = 161,
         .target = 50,
         .phase = "landing_roll",
         .landed = true,
         .restacks = {"bottom", "bottom"}},
        {.x = 122,
         .y = 162,
         .speed = 40,
         .target = 40,
         .heading = 180,
         .phase = "taxi_in_short",
         .instruction = kHSR,
         .panelText = "RUNWAY 34"},
        {.x = 125,
         .y = 195,
         .speed = 40,
         .target = 40,
         .heading = 90,
         .instruction = kHSR,
         .panelText = "RUNWAY 34"},
        {.x = 185,
         .y = 191,
         .speed = 0,
         .target = 0,
         .restacks = {"top"},
         .instruction = kHSR,
         .panelText = "RUNWAY 34"},
        {.x = 220,
         .y = 191,
         .phase = "taxi_in",
         .bookings = 1,
         .instruction = kHS,
         .panelText = "RUNWAY 34",
         .next = "Apron1_arrival"}}},
  };
  return all;
}

// GoogleTest finds this by argument-dependent lookup and names the route in its messages; without
// it a failing case would be shown as raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) {
  *os << c.route;
}

class RunwayArrivalPointsTest : public RecordingFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RunwayArrivalPointsTest, EachPointActsAsItsRowSays) {
  const RouteCase& c = GetParam();
  // The speed factor goes in before the livery is applied, so the type's speeds are the
  // double-speed ones the rows expect.
  makeSlot(c.airport, 2);
  auto plan = spawn(c.route, -300, -300, 135);
  auto route = std::dynamic_pointer_cast<Route>(plan);
  ASSERT_TRUE(route);
  // Both directions matter: a point missing from the table would go untested, and a row too many
  // would ask for a waypoint that does not exist.
  ASSERT_EQ(route->waypointCount(), static_cast<int>(c.points.size()));
  EXPECT_EQ(a->panelInfoParameter, c.runway);
  EXPECT_EQ(a->threshold, route->waypoint(c.threshold));
  ASSERT_DOUBLE_EQ(a->taxiSpeed, kTaxi);
  ASSERT_DOUBLE_EQ(a->arrivalSpeed, kArrival);

  // The same aircraft and route go through all rows, because points are spent for good and
  // instruction and panel text carry over from row to row. Running a single row alone would start
  // from another state.
  for (size_t i = 0; i < c.points.size(); ++i) {
    const PointRow& row = c.points[i];
    SCOPED_TRACE(std::string(c.route) + " point " + std::to_string(i + 1));
    // On the point itself, with every field the row may touch set to a marker.
    a->posX = row.x;
    a->posY = row.y;
    a->speed = kSpeed;
    a->speedAssigned = kTarget;
    a->heading = a->headingAssigned = kHeading;
    a->altitude = a->altitudeAssigned = kAltitude;
    a->flightPhase = kPhase;
    a->setPicturePos(row.x, row.y - 0.05 * kAltitude);
    recording->restacks.clear();
    int landingsBefore = recording->landings;
    int arrivalsBefore = recording->book.arrivals;

    // Only the table is walked and the aircraft does not fly on, so each marked field must hold
    // either its marker or the exact value set by the action.
    route->checkWaypoints();

    EXPECT_FALSE(route->waypoint(static_cast<int>(i) + 1)->active);
    // i counts from 0 and waypoints from 1: point i + 1 was just spent, so i + 2 is the first that
    // must still be armed. On the last row the loop has nothing to check.
    for (size_t later = i + 2; later <= c.points.size(); ++later)
      EXPECT_TRUE(route->waypoint(static_cast<int>(later))->active) << "point " << later;
    EXPECT_DOUBLE_EQ(a->posX, row.fixX.value_or(row.x));
    EXPECT_DOUBLE_EQ(a->posY, row.fixY.value_or(row.y));
    EXPECT_DOUBLE_EQ(a->speed, row.speed.value_or(kSpeed));
    EXPECT_DOUBLE_EQ(a->speedAssigned, row.target.value_or(kTarget));
    EXPECT_DOUBLE_EQ(a->headingAssigned, row.heading.value_or(kHeading));
    EXPECT_EQ(a->flightPhase, row.phase ? row.phase : kPhase);
    EXPECT_DOUBLE_EQ(a->altitude, row.landed ? 0 : kAltitude);
    EXPECT_DOUBLE_EQ(a->altitudeAssigned, row.landed ? 0 : kAltitude);
    EXPECT_EQ(recording->restacks, row.restacks);
    EXPECT_EQ(recording->landings - landingsBefore, row.landings);
    EXPECT_EQ(recording->book.arrivals - arrivalsBefore, row.bookings);
    EXPECT_EQ(a->instruction, row.instruction);
    EXPECT_EQ(a->panelInfoParameter, row.panelText ? row.panelText : c.runway);
    EXPECT_EQ(a->body->visible, row.visible);
    EXPECT_EQ(a->shadow->visible, row.visible);
    ASSERT_TRUE(a->flightPlan);
    EXPECT_EQ(a->flightPlan->routeName(), row.next ? row.next : c.route);
  }
}

// The touchdown point catches within 10 px of its place on each axis: just inside each side
// of that box the point is spent and the roll-out begins, just outside it stays armed.
TEST_P(RunwayArrivalPointsTest, TheTouchdownPointCatchesWithinTenPixelsOfItsPlace) {
  const RouteCase& c = GetParam();
  // Offsets are measured from the capture place, not from the snapped one: on Runway_33_arrival_3
  // the probes lie around (544, 381), though a capture there moves the aircraft to (549, 390).
  const PointRow& touchdown = c.points[c.threshold - 1];
  // Each probe is off on one axis only, half a pixel to either side of the limit. For
  // Runway_27L_arrival, with its point at x 679, 669.5 is caught and 668.5 is not.
  const struct Probe {
    double dx, dy;
    bool caught;
  } probes[] = {{-9.5, 0, true}, {-10.5, 0, false}, {9.5, 0, true}, {10.5, 0, false},
                {0, -9.5, true}, {0, -10.5, false}, {0, 9.5, true}, {0, 10.5, false}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::string(c.route) + " off by (" + std::to_string(p.dx) + ", " + std::to_string(p.dy) +
                 ")");
    // A caught point stays spent, so each probe gets a new aircraft and route. The level is kept,
    // since the airport does not change between probes.
    makeSlot(c.airport, 2);
    auto route = std::dynamic_pointer_cast<Route>(spawn(c.route, -300, -300, 135));
    ASSERT_TRUE(route);
    // The points before touchdown are disarmed, as they would be spent by then in a full approach,
    // leaving the touchdown point first in line.
    for (int n = 1; n < c.threshold; ++n) route->waypoint(n)->active = false;
    a->flightPhase = "final_approach";
    a->altitude = a->altitudeAssigned = 20;
    a->posX = touchdown.x + p.dx;
    a->posY = touchdown.y + p.dy;
    route->checkWaypoints();
    EXPECT_EQ(!route->waypoint(c.threshold)->active, p.caught);
    EXPECT_EQ(a->flightPhase, p.caught ? "landing_roll" : "final_approach");
  }
}

// The route name serves as the test name suffix. GoogleTest requires these names to be unique and
// made of letters, digits and underscores, which also binds the names of routes added to the
// table.
INSTANTIATE_TEST_SUITE_P(AllFourteen, RunwayArrivalPointsTest, ::testing::ValuesIn(routes()),
                         [](const auto& info) { return std::string(info.param.route); });

}  // namespace

namespace {

// A runway change installs the arrival route on its touchdown point with phase
// "landing_roll": the point catches the aircraft on the next frame, the landing hook of
// airport 3 runs once and airport 6's snow fine is charged once, however long the roll-out.
struct RecaptureCase {
  int airport;
  const char* route;
  // For Runway_33_arrival_3 this is the snapped place (549, 390) and not the capture place (544,
  // 381); it is 5 and 9 px away on the two axes, so still within the 10 px box.
  double x, y, heading;  // on the touchdown point, along the runway
  int landings;
  // The fine and the cash bonus end up in one sum: -10000 + 1500 = -8500 at airport 6. A fine
  // charged twice would show as -18500.
  double salary;  // with both runways of airport 6 closed for snow removal
};

class RunwayChangeRecaptureTest : public RecordingFixture,
                                  public ::testing::WithParamInterface<RecaptureCase> {};

TEST_P(RunwayChangeRecaptureTest, TouchdownActsOnceAfterTheChange) {
  const RecaptureCase& c = GetParam();
  makeSlot(c.airport);
  // The runways are closed only after makeSlot, which may put a new level in place of the old one.
  // Both are closed in all cases, also at airports where no fine is expected.
  recording->ground.setRunwayClosed(34, true);
  recording->ground.setRunwayClosed(27, true);
  a->active = true;
  a->setAircraftType(Livery::B737_red);
  auto route = std::dynamic_pointer_cast<Route>(createRoute(c.route, *a));
  ASSERT_TRUE(route);
  // The change itself sets the phase to landing_roll, so the phase cannot tell whether the point
  // acted; the disarmed threshold after one frame does.
  a->manipulateAircraft(route, "landing_roll", c.x, c.y, 100, 50, c.heading, c.heading, 0, 0);
  frame();
  EXPECT_FALSE(a->threshold->active);
  // The limit of 2880 frames keeps a route that never hands over from looping for ever; the plan
  // check after the loop tells the two endings apart.
  for (int i = 0; i < 24 * 120 && a->flightPlan == route; ++i) {
    // Cleared to cross as soon as the crossing starts: no hold-short stop.
    if (a->instruction == "hold_short_of_a_runway") a->instruction = "cross_a_runway";
    frame();
  }
  EXPECT_NE(a->flightPlan, route) << "not handed over";
  EXPECT_EQ(recording->landings, c.landings);
  // Airport 6 also books the arrival itself (cash bonus 1500).
  EXPECT_DOUBLE_EQ(recording->book.salary, c.salary);
  EXPECT_TRUE(route->waypoint(1)->active);  // the entry point is never reached
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RunwayChangeRecaptureTest,
    ::testing::Values(RecaptureCase{3, "Runway_03_arrival_3", 316, 379, 30, 1, 0},
                      RecaptureCase{3, "Runway_33_arrival_3", 549, 390, 330, 1, 0},
                      RecaptureCase{3, "Runway_27_arrival", 587, 304, 270, 1, 0},
                      RecaptureCase{2, "Runway_09_arrival", 471, 101, 90, 0, 0},
                      RecaptureCase{6, "Runway_34_arrival", 277, 377, 340.4, 0, -10000 + 1500},
                      RecaptureCase{6, "Runway_27_arrival_6", 426, 161, 270, 0, -10000 + 1500}),
    [](const auto& info) { return std::string(info.param.route); });

}  // namespace

namespace {

// An aborted take-off installs the arrival route of its runway with phase "landing_roll",
// target taxiSpeed and target altitude 0, past the touchdown point.
class AbortedTakeoffTest : public RecordingFixture {
 protected:
  // Sets up the state after an aborted take-off, with the aircraft rolling on the runway at 60.
  // The settings name only plan, phase, target speed and target altitude, so position, heading and
  // speed are written directly beforehand.
  std::shared_ptr<Route> abortOn(int airport, const char* route, double x, double y, double heading) {
    makeSlot(airport);
    a->active = true;
    a->setAircraftType(Livery::B737_red);
    a->posX = x;
    a->posY = y;
    a->heading = a->headingAssigned = heading;
    a->speed = 60;
    a->altitude = 0;
    auto plan = std::dynamic_pointer_cast<Route>(createRoute(route, *a));
    a->manipulateAircraft({.flightPlan = plan,
                           .flightPhase = "landing_roll",
                           .speedAssigned = a->taxiSpeed,
                           .altitudeAssigned = 0});
    a->instruction = "hold_short";
    return plan;
  }
  void rollToHandOver(const std::shared_ptr<Route>& route) {
    for (int i = 0; i < 24 * 120 && a->flightPlan == route; ++i) {
      // The clearance is given between frames, before the aircraft reaches the stopping point, so
      // it rolls through the crossing. Without it a route with a crossing would wait there until
      // the frame limit ran out.
      if (a->instruction == "hold_short_of_a_runway") a->instruction = "cross_a_runway";
      frame();
    }
    EXPECT_NE(a->flightPlan, route) << "not handed over";
  }
};

TEST_F(AbortedTakeoffTest, RunwayFiveTakeOffPositionLiesInTheTouchdownBox) {
  // The position is 4.2 px to the right of and 3.2 px above the touchdown point at (400, 574),
  // within 10 px on both axes, so the first frame captures it.
  auto route = abortOn(1, "Runway_05_arrival", 404.2, 570.8, 50.8);
  // The taxi speed is 40 at normal speed, as given by the abort; the touchdown action then
  // replaces this target with its own 70.
  EXPECT_DOUBLE_EQ(a->speedAssigned, 40);
  frame();
  EXPECT_FALSE(route->waypoint(3)->active);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 70);
  rollToHandOver(route);
  EXPECT_EQ(a->flightPlan->routeName(), "Apron3_arrival");
  EXPECT_EQ(recording->book.arrivals, 0);  // airport 1 books at the apron
}

TEST_F(AbortedTakeoffTest, BookedAsAnArrivalByTheRouteOnAirportsFourAndSix) {
  struct Case {
    int airport;
    const char* route;
    double fromX, fromY, toX, toY;  // a stretch of the runway past the touchdown point
    const char* next;
    int booked;
  };
  const Case cases[] = {
      {4, "Runway_10_arrival", 470, 241, 794, 259, "Apron1_arrival", 1},
      {4, "Runway_06_arrival", 531, 523, 819, 377, "Apron1_arrival", 1},
      {6, "Runway_34_arrival", 277, 377, 174, 87, "Apron1_arrival", 1},
      {6, "Runway_27_arrival_6", 426, 161, 122, 162, "Apron1_arrival", 1},
      {2, "Runway_09_arrival", 471, 101, 812, 101, "Apron2_arrival", 0},  // booked at the apron
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    // atan2 gives 0 for a direction toward larger x, which is heading 90, hence the added 90.
    // Runway_09_arrival gives 0 + 90 = 90; Runway_34_arrival gives about -109.6 + 90 = -19.6, and
    // adding 360 makes it 340.4.
    double heading = std::atan2(c.toY - c.fromY, c.toX - c.fromX) * 57.2957795785523 + 90;
    if (heading <= 0) heading += 360;
    // A fifth of the way along is beyond the touchdown box in every case: Runway_10_arrival starts
    // at (534.8, 244.6), 64.8 px past x 470.
    double x = c.fromX + 0.2 * (c.toX - c.fromX), y = c.fromY + 0.2 * (c.toY - c.fromY);
    auto route = abortOn(c.airport, c.route, x, y, heading);
    // Read after abortOn, which may have replaced the level. Two cases in a row at one airport
    // share a level, so its count goes on from one to the next and only the difference tells.
    int arrivalsBefore = recording->book.arrivals;
    rollToHandOver(route);
    // The touchdown point is still armed, so a booking must come from a point farther along the
    // route.
    EXPECT_TRUE(a->threshold->active);  // never reached
    EXPECT_EQ(a->flightPlan->routeName(), c.next);
    EXPECT_EQ(recording->book.arrivals - arrivalsBefore, c.booked);
    EXPECT_EQ(a->flightPhase, "taxi_in");
  }
}

}  // namespace

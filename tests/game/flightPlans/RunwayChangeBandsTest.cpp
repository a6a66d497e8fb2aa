// The bearing bands of every runway change, the nearer bedpost, and the steering step on
// the aircraft: the band headings, the arrival sound of the outer bands and the bedpost
// step outside the approach cone.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/flightPlans/ChangeFixture.h"

namespace runwaychanges_test {
namespace {

// One band as the table writes it: (lo, hi) or [lo, hi), or "lo <= B or B < hi".
struct Written {
  double lo, hi;
  // The upper end needs no flag, since every band excludes it. Neighbours therefore meet without
  // overlapping: on 27L, 255 belongs to [255, 265) and not to (240, 255).
  bool loIncluded;
  double heading;  // -1: the bearing itself
  // Set where the band runs through north and lo is greater than hi. written() then counts lo as
  // included and ignores loIncluded.
  bool wraps = false;
};

// A route with the airport it is created at. The order of bands matters: written() treats entries
// 0 and 4 as the outer ones, so a row needs its five bands in sequence across the cone.
struct Member {
  int airport;
  const char* route;
  std::vector<Written> bands;
};

// Marks the centre band. It is compared with ==, so it must stay a value that no band uses as a
// real heading.
constexpr double kB = -1;

const std::vector<Member>& members() {
  // Each row is built around one course: the centre band reaches 5 degrees to either side, the
  // next bands steer 25 degrees off the course and the outer ones 45. Course 270 gives 245 and
  // 295, then 225 and 315. Headings past north wrap, as 330 + 45 = 15 on runway 33.
  static const std::vector<Member> all = {
      {1,
       "RunwayChange_27L",
       {{240, 255, false, 225},
        {255, 265, true, 245},
        {265, 275, true, kB},
        {275, 285, true, 295},
        {285, 300, true, 315}}},
      {1,
       "RunwayChange_27R",
       {{240, 255, false, 225},
        {255, 265, true, 245},
        {265, 275, true, kB},
        {275, 285, true, 295},
        {285, 300, true, 315}}},
      {3,
       "RunwayChange_27_3",
       {{240, 255, false, 225},
        {255, 265, true, 245},
        {265, 275, true, kB},
        {275, 285, true, 295},
        {285, 300, true, 315}}},
      {6,
       "RunwayChange_27_6",
       {{240, 255, false, 225},
        {255, 265, true, 245},
        {265, 275, true, kB},
        {275, 285, true, 295},
        {285, 300, true, 315}}},
      {1,
       "RunwayChange_18",
       {{150, 165, false, 135},
        {165, 175, true, 155},
        {175, 185, true, kB},
        {185, 195, true, 205},
        {195, 210, true, 225}}},
      {1,
       "RunwayChange_05",
       {{21, 36, false, 6}, {36, 46, true, 26}, {46, 56, true, kB}, {56, 66, true, 76}, {66, 81, true, 96}}},
      {2,
       "RunwayChange_03",
       {{0, 15, false, 345}, {15, 25, true, 5}, {25, 35, true, kB}, {35, 45, true, 55}, {45, 60, true, 75}}},
      {3,
       "RunwayChange_03_3",
       {{0, 15, false, 345}, {15, 25, true, 5}, {25, 35, true, kB}, {35, 45, true, 55}, {45, 60, true, 75}}},
      {2,
       "RunwayChange_09",
       {{60, 75, false, 45},
        {75, 85, true, 65},
        {85, 95, true, kB},
        {95, 105, true, 115},
        {105, 120, true, 135}}},
      {2,
       "RunwayChange_33",
       {{300, 315, false, 285},
        {315, 325, true, 305},
        {325, 335, true, kB},
        {335, 345, true, 355},
        {345, 360, true, 15}}},
      {3,
       "RunwayChange_33_3",
       {{300, 315, false, 285},
        {315, 325, true, 305},
        {325, 335, true, kB},
        {335, 345, true, 355},
        {345, 360, true, 15}}},
      {3,
       "RunwayChange_floatBase",
       {{345, 360, false, 330},
        {0, 10, true, 350},
        {10, 20, true, kB},
        {20, 30, true, 40},
        {30, 45, true, 60}}},
      {4,
       "RunwayChange_10_4",
       {{63, 78, false, 48},
        {78, 88, true, 68},
        {88, 98, true, kB},
        {98, 108, true, 118},
        {108, 123, true, 138}}},
      {4,
       "RunwayChange_06_4",
       {{33, 48, false, 18},
        {48, 58, true, 38},
        {58, 68, true, kB},
        {68, 78, true, 88},
        {78, 93, true, 108}}},
      {5,
       "RunwayChange_28_5",
       {{248, 263, false, 233},
        {263, 273, true, 253},
        {273, 283, true, kB},
        {283, 293, true, 303},
        {293, 308, true, 323}}},
      {5,
       "RunwayChange_29_5",
       {{38, 53, false, 23},
        {53, 63, true, 43},
        {63, 73, true, kB},
        {73, 83, true, 93},
        {83, 98, true, 113}}},
      {6,
       "RunwayChange_34_6",
       {{310, 325, false, 295},
        {325, 335, true, 315},
        {335, 345, true, kB},
        {345, 355, true, 5},
        {355, 10, true, 25, true}}},
  };
  return all;
}

// The heading the written table gives for bearing b, and whether it starts the sound.
struct Outcome {
  std::optional<double> heading;  // none: no band holds
  bool sound = false;
  // Exact equality of doubles works here because both sides copy a table heading or pass the
  // bearing through, without arithmetic.
  bool operator==(const Outcome&) const = default;
};

// An independent reading of the table, kept apart from RunwayChange::bandOf so that the two can be
// checked against each other.
Outcome written(const Member& m, double b) {
  for (size_t i = 0; i < m.bands.size(); ++i) {
    const Written& w = m.bands[i];
    // A wrapping band joins its two ends with "or": for (355, 10), 357 passes the first test and 4
    // the second, while 10 fails both. With "and" no bearing could ever satisfy it.
    bool holds = w.wraps ? (b >= w.lo || b < w.hi) : ((w.loIncluded ? b >= w.lo : b > w.lo) && b < w.hi);
    if (holds) return {w.heading == kB ? b : w.heading, i == 0 || i == 4};
  }
  // No heading and no sound, which is also what `{}` means as an expected value in the cases
  // below.
  return {};
}

// Brings the route's own answer into the same form as written(). bandOf yields an index into the
// bands, and a band without a heading stands for the bearing itself, hence value_or(b).
Outcome ofRoute(const RunwayChange& route, double b) {
  auto band = RunwayChange::bandOf(route.table().bands, b);
  if (!band) return {};
  const auto& hit = route.table().bands[*band];
  return {hit.heading.value_or(b), hit.sound};
}

std::string show(const Outcome& o) {
  if (!o.heading) return "no band";
  return std::to_string(*o.heading) + (o.sound ? " with sound" : "");
}

// A ground position from which the bearing to (tx, ty) is `bearing`, `dist` away.
platform::Point atBearing(double tx, double ty, double bearing, double dist) {
  // Heading 0 points up the screen, where y falls, so the target lies at (+sin, -cos) from the
  // aircraft and the offsets are taken back from it. For bearing 250 and 300 px to (679, 352) this
  // gives about (960.9, 249.4), up and to the right of the target.
  const double rad = bearing * Aircraft::mathPiDiv180;
  return {tx - dist * std::sin(rad), ty + dist * std::cos(rad)};
}

class RunwayChangeBands : public ChangeFixture {
 protected:
  // One steering step from 300 px out on the given bearing to the route's threshold, on
  // heading 100; returns the assigned heading.
  double steerFrom(RunwayChange& route, double bearing) {
    const auto p = atBearing(route.threshold->x, route.threshold->y, bearing, 300);
    // Heading 100 is more than 150 degrees from the bearings the callers pass, so an expected
    // result cannot simply be the heading the aircraft already had.
    place(p.x, p.y, 100, 140, 300);
    route.direct();
    return a->headingAssigned;
  }
};

// Every bearing the steering can see (whole degrees 1 to 360, and the halves between them
// that an assigned heading may supply) against the written table of every member.
TEST_F(RunwayChangeBands, EveryMemberFollowsItsWrittenTable) {
  for (const Member& m : members()) {
    // The aircraft is set up again for every member because the airport changes from row to row,
    // and it has to exist before createRoute receives it.
    airborne(m.airport, 500, 500, 90);
    auto route = std::dynamic_pointer_cast<RunwayChange>(createRoute(m.route, *a));
    ASSERT_TRUE(route) << m.route;
    // Halves are exact in binary, so the repeated addition does not drift and the loop really
    // reaches 360. North is tested as 360, not as 0.
    for (double b = 0.5; b <= 360; b += 0.5)
      ASSERT_EQ(ofRoute(*route, b), written(m, b))
          << m.route << " B=" << b << ": route " << show(ofRoute(*route, b)) << ", table "
          << show(written(m, b));
  }
}

struct EdgeCase {
  const char* route;
  int airport;
  double bearing;
  Outcome expected;
};

TEST_F(RunwayChangeBands, EdgeCases) {
  // The cases sit on the band edges. The outermost lower edge is open, so 240 on 27L finds nothing
  // while 241 gives 225. Bearings are compared as plain numbers: 360 is not taken for 0, so it
  // misses [0, 10) of the float base as well as [345, 360) of runway 33.
  const std::vector<EdgeCase> cases = {
      {"RunwayChange_27L", 1, 240, {}},
      {"RunwayChange_27L", 1, 300, {}},
      {"RunwayChange_27L", 1, 241, {225, true}},
      {"RunwayChange_27L", 1, 255, {245, false}},
      {"RunwayChange_27L", 1, 265, {265, false}},
      {"RunwayChange_27L", 1, 274, {274, false}},
      {"RunwayChange_27L", 1, 275, {295, false}},
      {"RunwayChange_27L", 1, 285, {315, true}},
      {"RunwayChange_27L", 1, 299, {315, true}},
      {"RunwayChange_34_6", 6, 357, {25, true}},
      {"RunwayChange_34_6", 6, 360, {25, true}},
      {"RunwayChange_34_6", 6, 4, {25, true}},
      {"RunwayChange_34_6", 6, 10, {}},
      {"RunwayChange_34_6", 6, 350, {5, false}},
      {"RunwayChange_34_6", 6, 310, {}},
      {"RunwayChange_floatBase", 3, 360, {}},
      {"RunwayChange_floatBase", 3, 5, {350, false}},
      {"RunwayChange_floatBase", 3, 346, {330, true}},
      {"RunwayChange_floatBase", 3, 345, {}},
      {"RunwayChange_floatBase", 3, 44, {60, true}},
      {"RunwayChange_floatBase", 3, 45, {}},
      {"RunwayChange_33", 2, 360, {}},
      {"RunwayChange_33_3", 3, 360, {}},
      {"RunwayChange_03", 2, 360, {}},
      {"RunwayChange_03_3", 3, 360, {}},
      {"RunwayChange_03", 2, 1, {345, true}},
  };
  for (const EdgeCase& c : cases) {
    airborne(c.airport, 500, 500, 90);
    auto route = std::dynamic_pointer_cast<RunwayChange>(createRoute(c.route, *a));
    ASSERT_TRUE(route) << c.route;
    // EXPECT rather than ASSERT, so one wrong edge does not hide the results of the remaining
    // cases.
    EXPECT_EQ(ofRoute(*route, c.bearing), c.expected)
        << c.route << " B=" << c.bearing << ": " << show(ofRoute(*route, c.bearing));
  }
}

// ---- the nearer bedpost

struct BedpostCase {
  const char* route;
  int airport;
  double x, y;
  const char* chosen;
  // Marks the positions that must be exactly equidistant, which the test verifies before it trusts
  // the choice.
  bool tie = false;
};

TEST_F(RunwayChangeBands, NearerBedpostAndTieGoesToTheSecond) {
  const std::vector<BedpostCase> cases = {
      // Equal distances to both bedposts: the second.
      {"RunwayChange_27L", 1, 500, 352, "bedpost_south", true},
      {"RunwayChange_27R", 1, 300, 308, "bedpost_south", true},
      {"RunwayChange_18", 1, 558, 400, "bedpost_east", true},
      {"RunwayChange_09", 2, 100, 140.5, "bedpost_east", true},
      {"RunwayChange_27_6", 6, 900, 165, "bedpost_east", true},
      // A hair nearer the first.
      {"RunwayChange_27L", 1, 500, 351.9, "bedpost_north"},
      {"RunwayChange_18", 1, 557.9, 400, "bedpost_west"},
      {"RunwayChange_09", 2, 100, 140.6, "bedpost_west"},
      // Plainly nearer one or the other.
      {"RunwayChange_05", 1, 100, 700, "bedpost_west"},
      {"RunwayChange_34_6", 6, 600, 700, "bedpost_east"},
  };
  for (const BedpostCase& c : cases) {
    // The position has to be set before the route is created, because the bedpost is already
    // chosen when createRoute returns.
    airborne(c.airport, c.x, c.y, 90);
    auto route = std::dynamic_pointer_cast<RunwayChange>(createRoute(c.route, *a));
    ASSERT_TRUE(route) << c.route;
    const double d1 = Tools::getDistance(*a, *route->firstBedpost);
    const double d2 = Tools::getDistance(*a, *route->secondBedpost);
    if (c.tie) {
      // Compared without tolerance: a difference in the last bit would already make one bedpost
      // nearer, and the case would no longer exercise the tie rule.
      EXPECT_EQ(d1, d2) << c.route << ": not a tie";
    }
    EXPECT_EQ(route->directThisBedpost->name, c.chosen) << c.route << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(RunwayChangeBands, ConstructionSetsTheGlideThresholdBeforeTheDrop) {
  airborne(2, 300, 300, 90);
  auto plan = createRoute("RunwayChange_09", *a);
  auto route = std::dynamic_pointer_cast<RunwayChange>(plan);
  ASSERT_TRUE(route);
  // Both pointers must refer to the same object; a threshold with equal coordinates would not be
  // enough.
  EXPECT_EQ(a->threshold, route->threshold);
  EXPECT_DOUBLE_EQ(route->threshold->x, 471);
  EXPECT_DOUBLE_EQ(route->threshold->y, 101);
  EXPECT_NE(a->flightPlan, plan);  // not installed yet
}

// ---- the steering step on the aircraft

TEST_F(RunwayChangeBands, OuterBandsCutInAt45AndStartTheSoundOnce) {
  // Bearing 250 falls into the outer band (240, 255), whose heading 225 is 45 degrees off the
  // course of 270.
  const auto p = atBearing(679, 352, 250, 300);
  airborne(1, p.x, p.y, 200);
  auto route = dropRunway("RunwayChange_27L");
  ASSERT_TRUE(route);
  // Dropping the runway does not start the sound by itself; the first steering step in an outer
  // band does.
  EXPECT_FALSE(route->arrivalSoundTriggered);
  route->direct();
  EXPECT_DOUBLE_EQ(a->headingAssigned, 225);
  EXPECT_TRUE(route->arrivalSoundTriggered);
  // Within 5 degrees of the course the aircraft flies at the threshold.
  EXPECT_DOUBLE_EQ(steerFrom(*route, 268), 268);
  // The remaining bands in turn: 258 lies in [255, 265) and gives 245, 280 in [275, 285) gives
  // 295, and 295 in the far outer band gives 315.
  EXPECT_DOUBLE_EQ(steerFrom(*route, 258), 245);
  EXPECT_DOUBLE_EQ(steerFrom(*route, 280), 295);
  EXPECT_DOUBLE_EQ(steerFrom(*route, 295), 315);
}

TEST_F(RunwayChangeBands, DroppedOnTheCourseFliesStraightAndStaysSilent) {
  // Bearing 271 lies in the centre band, which steers along the bearing and has no sound, and the
  // aircraft already flies 271.
  const auto p = atBearing(679, 352, 271, 400);
  airborne(1, p.x, p.y, 271);
  auto route = dropRunway("RunwayChange_27L");
  ASSERT_TRUE(route);
  ASSERT_TRUE(flyUntilHandedOver(route));
  // The local pointer keeps the old route alive after the hand-over, so its flag can still be
  // read.
  EXPECT_FALSE(route->arrivalSoundTriggered);
  ASSERT_TRUE(a->flightPlan);
  EXPECT_EQ(a->flightPlan->routeName(), "Runway_27L_arrival");
}

TEST_F(RunwayChangeBands, BedpostStepComparesPlainNumbers) {
  // Airport 1, runway 18: south of bedpost_west, outside the cone (bearing 142 to the
  // threshold); the bedpost bears 3.
  airborne(1, 457, 100, 358);
  auto route = dropRunway("RunwayChange_18");
  ASSERT_TRUE(route);
  ASSERT_EQ(route->directThisBedpost->name, "bedpost_west");
  // A value that differs from the expected 3, so the first pass shows that direct() really
  // assigned a heading.
  a->headingAssigned = 200;
  for (int i = 0; i < 3; ++i) {
    // Restored before each step so that every pass sees the same pair, 358 and 3. Around the
    // circle they are 5 degrees apart, not enough for a new heading; as plain numbers they are 355
    // apart, so 3 is assigned.
    a->heading = 358;
    route->direct();
    EXPECT_DOUBLE_EQ(a->headingAssigned, 3) << "frame " << i;  // a difference of 355
  }
  // Heading 100 and a bedpost bearing of 103: nothing is assigned.
  const auto p = atBearing(462, 0, 103, 100);
  place(p.x, p.y, 100, 140, 400);
  // The step measures against the heading flown, not the assigned one: 250 is 147 away from 103
  // and still stays, because heading 100 is just 3 away.
  a->headingAssigned = 250;
  route->direct();
  EXPECT_DOUBLE_EQ(a->headingAssigned, 250);
}

TEST_F(RunwayChangeBands, NewDropStartsTheSoundAgain) {
  // Bearing 290 lies in [285, 300), the outer band on the other side, which steers 315 and starts
  // the sound.
  const auto p = atBearing(679, 352, 290, 300);
  airborne(1, p.x, p.y, 200);
  auto first = dropRunway("RunwayChange_27L");
  first->direct();
  EXPECT_TRUE(first->arrivalSoundTriggered);
  // The flag belongs to the route object, so a second drop for the same aircraft begins with it
  // cleared.
  auto second = dropRunway("RunwayChange_27L");
  EXPECT_FALSE(second->arrivalSoundTriggered);
  second->direct();
  EXPECT_TRUE(second->arrivalSoundTriggered);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 315);
}

}  // namespace
}  // namespace runwaychanges_test

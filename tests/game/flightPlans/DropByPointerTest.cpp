// Every drop of the airports' drop lists made with the pointer in a running level: the
// drag from the aircraft to the middle of the rectangle installs the runway, float-base or
// helipad change of that entry, and the aircraft then lands and parks there (or reaches
// the hand-over to a route that is not built yet); and each rectangle takes a drop just
// inside each of its edges and none just outside.
#include <ostream>
#include <string>
#include <vector>

#include "flightPlans/AirportRecord.h"
#include "flightPlans/Route.h"
#include "flightPlans/Vectors.h"
#include "game/general/CommandFixture.h"
#include "general/Livery.h"

namespace runwaychanges_test {
namespace {

struct Entry {
  int airport;
  const char* route;
  const char* text;
  const Livery* livery;
  bool handsToMissingRoute;  // the route after the threshold is not built yet
  platform::Rect area;       // where a drop lands, in play-field pixels (edges outside)
};

const std::vector<Entry>& entries() {
  static const std::vector<Entry> all = {
      {1, "RunwayChange_27R", "RUNWAY 27R", &Livery::B737_red, false, {620, 286, 95, 45}},
      {1, "RunwayChange_27L", "RUNWAY 27L", &Livery::B737_red, false, {620, 330, 95, 45}},
      {1, "RunwayChange_18", "RUNWAY 18", &Livery::B737_red, false, {538, 187, 41, 83}},
      {1, "RunwayChange_05", "RUNWAY 05", &Livery::B737_red, false, {380, 522, 75, 69}},
      {1, "RunwayChange_helipad", "HELIPAD", &Livery::Apache, false, {696, 430, 20, 20}},
      {2, "RunwayChange_09", "RUNWAY 09", &Livery::B737_red, false, {439, 81, 78, 39}},
      {2, "RunwayChange_33", "RUNWAY 33", &Livery::B737_red, false, {546, 386, 86, 95}},
      {2, "RunwayChange_03", "RUNWAY 03", &Livery::B737_red, false, {648, 386, 86, 95}},
      {2, "RunwayChange_helipad_2", "HELIPAD", &Livery::Apache, false, {627, 38, 20, 20}},
      {3, "RunwayChange_27_3", "RUNWAY 27", &Livery::B737_red, false, {557, 291, 61, 30}},
      {3, "RunwayChange_33_3", "RUNWAY 33", &Livery::B737_red, false, {525, 350, 42, 68}},
      {3, "RunwayChange_03_3", "RUNWAY 03", &Livery::B737_red, false, {295, 348, 42, 68}},
      {3, "RunwayChange_helipad_3", "HELIPAD", &Livery::Apache, false, {330, 209, 20, 20}},
      {3, "RunwayChange_floatBase", "FLOAT BASE", &Livery::FloatPlane_red, true, {115, 119, 49, 148}},
      {4, "RunwayChange_06_4", "RUNWAY 06", &Livery::B737_red, false, {504, 498, 95, 43}},
      {4, "RunwayChange_10_4", "RUNWAY 10", &Livery::B737_red, false, {446, 221, 95, 39}},
      {5, "RunwayChange_28_5", "278", &Livery::B737_red, true, {530, 189, 100, 58}},
      {5, "RunwayChange_29_5", "293", &Livery::B737_red, true, {223, 564, 140, 90}},
      {5, "RunwayChange_helipad_5", "HELIPAD", &Livery::Apache, false, {496, 624, 69, 72}},
      {6, "RunwayChange_34_6", "RUNWAY 34", &Livery::B737_red, false, {250, 340, 48, 64}},
      {6, "RunwayChange_27_6", "RUNWAY 27", &Livery::B737_red, false, {384, 145, 72, 30}},
  };
  return all;
}

void PrintTo(const Entry& e, std::ostream* os) {
  *os << e.route;
}

// The drop rectangle of the record's entry that installs `changeRoute`.
const platform::Rect& dropOf(const airports::AirportRecord& record, const std::string& changeRoute) {
  for (const airports::Runway& r : record.runways)
    if (changeRoute == r.changeRoute) return r.rect;
  static const platform::Rect none{};
  ADD_FAILURE() << "no drop installs " << changeRoute;
  return none;
}

class DropByPointer : public command_test::CommandFixture, public ::testing::WithParamInterface<Entry> {
 protected:
  DropByPointer() {
    for (const char* livery : {"B737_red", "Apache", "FloatPlane_red"}) addAsset(livery, 74);
  }
};

TEST_P(DropByPointer, DropInstallsTheEntryAndTheAircraftParks) {
  const Entry& e = GetParam();
  auto l = start(e.airport);
  l->ground.setFacilityOpen(1, true);  // runway 05 and the float base are open
  l->ground.setFacilityOpen(2, true);
  const platform::Rect& r = dropOf(l->airportRecord(), e.route);
  const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  // 160 px below the rectangle (above it where that leaves the screen), 300 high.
  const double sy = cy + 160 < 740 ? cy + 160 : cy - 160;
  auto a = fly(*l, 3, cx, sy, 300, 0, "vectors");
  a->setAircraftType(*e.livery);
  a->speed = a->speedAssigned = a->arrivalSpeed;
  const double px = a->pictureX(), py = a->pictureY();
  hp.press(*main, px, py);
  hp.moveTo(*main, px + (cx - px) / 2, py + (cy - py) / 2);
  hp.moveTo(*main, cx, cy);
  hp.releaseAt(*main, cx, cy);
  ASSERT_TRUE(a->flightPlan);
  ASSERT_EQ(a->flightPlan->routeName(), e.route);
  EXPECT_EQ(a->flightPhase, "runway_change");
  EXPECT_EQ(a->panelInfoParameter, e.text);

  auto change = std::dynamic_pointer_cast<Route>(a->flightPlan);
  ASSERT_TRUE(change);
  auto threshold = change->waypoint("threshold");
  bool done = false;
  for (int frame = 0; frame < 24 * 600 && !done; ++frame) {
    hp.runFrames(1);
    if (!a->active || a->flightPhase == "loading") done = true;
    if (e.handsToMissingRoute && !threshold->active) done = true;
    if (a->instruction == "hold_short_of_a_runway" && a->speed == 0 && a->speedAssigned == 0) {
      a->instruction = "cross_a_runway";
      a->manipulateAircraft({.speed = a->taxiSpeed, .speedAssigned = a->taxiSpeed});
    }
  }
  ASSERT_TRUE(done) << e.route << ": still under way at (" << a->posX << ", " << a->posY << "), phase "
                    << a->flightPhase << ", plan " << (a->flightPlan ? a->flightPlan->routeName() : "none");
  if (!e.handsToMissingRoute) {
    EXPECT_TRUE(a->active);
    EXPECT_EQ(a->flightPhase, "loading");
    if (e.livery != &Livery::Apache) {
      EXPECT_DOUBLE_EQ(a->altitude, 0) << "landed";
    }
  }
}

// Just inside each edge of the entry's rectangle (half a pixel, at the middle of the other
// axis) the drop takes the entry, or an entry listed before it whose rectangle also holds
// the point (airport 1's 27R over 27L); half a pixel outside, the entry never.
TEST_P(DropByPointer, EachEdgeTakesTheDropJustInsideAndNoneJustOutside) {
  const Entry& e = GetParam();
  auto l = start(e.airport);
  l->ground.setFacilityOpen(1, true);
  l->ground.setFacilityOpen(2, true);
  const platform::Rect& r = e.area;
  const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  const double sy = cy + 160 < 740 ? cy + 160 : cy - 160;
  const struct Probe {
    const char* edge;
    double x, y;
    bool inside;
  } probes[] = {{"left", r.x + 0.5, cy, true},         {"left", r.x - 0.5, cy, false},
                {"right", r.x + r.w - 0.5, cy, true},  {"right", r.x + r.w + 0.5, cy, false},
                {"top", cx, r.y + 0.5, true},          {"top", cx, r.y - 0.5, false},
                {"bottom", cx, r.y + r.h - 0.5, true}, {"bottom", cx, r.y + r.h + 0.5, false}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::string(e.route) + " " + (p.inside ? "inside " : "outside ") + p.edge);
    auto a = fly(*l, 3, cx, sy, 300, 0, "vectors");
    a->manipulateAircraft({.flightPlan = std::make_shared<Vectors>(*a)});
    a->setAircraftType(*e.livery);
    const double px = a->pictureX(), py = a->pictureY();
    hp.press(*main, px, py);
    hp.moveTo(*main, px + (p.x - px) / 2, py + (p.y - py) / 2);
    hp.moveTo(*main, p.x, p.y);
    hp.releaseAt(*main, p.x, p.y);
    ASSERT_TRUE(a->flightPlan);
    std::string expected = p.inside ? e.route : "";
    if (p.inside)
      for (const Entry& other : entries()) {
        if (std::string(other.route) == e.route) break;
        if (other.airport == e.airport && other.livery == e.livery &&
            Aircraft::insideStrictly(other.area, {p.x, p.y})) {
          expected = other.route;
          break;
        }
      }
    if (p.inside)
      EXPECT_EQ(a->flightPlan->routeName(), expected);
    else
      EXPECT_NE(a->flightPlan->routeName(), e.route);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, DropByPointer, ::testing::ValuesIn(entries()),
                         [](const auto& info) { return std::string(info.param.route); });

}  // namespace
}  // namespace runwaychanges_test

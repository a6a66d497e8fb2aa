// Every drop of the airports' drop lists made with the pointer in a running level: the
// drag from the aircraft to the middle of the rectangle installs the runway, float-base or
// helipad change of that entry, and the aircraft then lands and parks there (or reaches
// the hand-over to a route that is not built yet).
#include <ostream>
#include <string>
#include <vector>

#include "flightPlans/Route.h"
#include "game/general/CommandFixture.h"

namespace runwaychanges_test {
namespace {

struct Entry {
  int airport;
  platform::Rect Level::*rect;
  const char* route;
  const char* text;
  const char* livery;
  bool handsToMissingRoute;  // the route after the threshold is not built yet
};

using L = Level;
const std::vector<Entry>& entries() {
  static const std::vector<Entry> all = {
      {1, &L::selectRunway27R, "RunwayChange_27R", "RUNWAY 27R", "B737_red", false},
      {1, &L::selectRunway27L, "RunwayChange_27L", "RUNWAY 27L", "B737_red", false},
      {1, &L::selectRunway18, "RunwayChange_18", "RUNWAY 18", "B737_red", false},
      {1, &L::selectRunway05, "RunwayChange_05", "RUNWAY 05", "B737_red", false},
      {1, &L::selectHelipad, "RunwayChange_helipad", "HELIPAD", "Apache", false},
      {2, &L::selectRunway09, "RunwayChange_09", "RUNWAY 09", "B737_red", false},
      {2, &L::selectRunway33, "RunwayChange_33", "RUNWAY 33", "B737_red", false},
      {2, &L::selectRunway03, "RunwayChange_03", "RUNWAY 03", "B737_red", false},
      {2, &L::selectHelipad, "RunwayChange_helipad_2", "HELIPAD", "Apache", false},
      {3, &L::selectRunway27_3, "RunwayChange_27_3", "RUNWAY 27", "B737_red", false},
      {3, &L::selectRunway33_3, "RunwayChange_33_3", "RUNWAY 33", "B737_red", false},
      {3, &L::selectRunway03_3, "RunwayChange_03_3", "RUNWAY 03", "B737_red", false},
      {3, &L::selectHelipad, "RunwayChange_helipad_3", "HELIPAD", "Apache", false},
      {3, &L::selectFloatBase_3, "RunwayChange_floatBase", "FLOAT BASE", "FloatPlane_red", true},
      {4, &L::selectRunway06_4, "RunwayChange_06_4", "RUNWAY 06", "B737_red", false},
      {4, &L::selectRunway10_4, "RunwayChange_10_4", "RUNWAY 10", "B737_red", false},
      {5, &L::selectRunway28_5, "RunwayChange_28_5", "278", "B737_red", true},
      {5, &L::selectRunway29_5, "RunwayChange_29_5", "293", "B737_red", true},
      {5, &L::selectHelipad, "RunwayChange_helipad_5", "HELIPAD", "Apache", false},
      {6, &L::selectRunway34_6, "RunwayChange_34_6", "RUNWAY 34", "B737_red", false},
      {6, &L::selectRunway27_6, "RunwayChange_27_6", "RUNWAY 27", "B737_red", false},
  };
  return all;
}

void PrintTo(const Entry& e, std::ostream* os) {
  *os << e.route;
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
  l->specialActivity1enabled = true;  // runway 05 and the float base are open
  l->specialActivity2enabled = true;
  const platform::Rect& r = (*l).*(e.rect);
  const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  // 160 px below the rectangle (above it where that leaves the screen), 300 high.
  const double sy = cy + 160 < 740 ? cy + 160 : cy - 160;
  auto a = fly(*l, 3, cx, sy, 300, 0, "vectors");
  a->setAircraftType(e.livery);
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
    if (std::string(e.livery) != "Apache") {
      EXPECT_DOUBLE_EQ(a->altitude, 0) << "landed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, DropByPointer, ::testing::ValuesIn(entries()),
                         [](const auto& info) { return std::string(info.param.route); });

}  // namespace
}  // namespace runwaychanges_test

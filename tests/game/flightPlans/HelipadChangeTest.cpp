// The helipad changes: straight at the pad, the heading pointing at it within its last
// 100 px, and the landing on the pad handed to the helicopter departure.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "flightPlans/HelicopterDeparture.h"
#include "game/flightPlans/ChangeFixture.h"
#include "general/Livery.h"

namespace runwaychanges_test {
namespace {

struct PadCase {
  int airport;
  const char* route;
  double padX, padY;
  double setX, setY;
  double heading;  // -1: unchanged
  double headingAssigned;
  bool books;
};

const std::vector<PadCase>& pads() {
  static const std::vector<PadCase> all = {
      {1, "RunwayChange_helipad", 714, 448, 706, 441, 180, 180, false},
      {2, "RunwayChange_helipad_2", 638, 47, 637, 47, 61, 61, true},
      {3, "RunwayChange_helipad_3", 340, 219, 340, 219, 239, 239, false},
      {5, "RunwayChange_helipad_5", 535, 664, 535, 664, -1, 41.4, false},
  };
  return all;
}

void PrintTo(const PadCase& c, std::ostream* os) {
  *os << c.route;
}

class HelipadChangeTest : public ChangeFixture, public ::testing::WithParamInterface<PadCase> {};

TEST_P(HelipadChangeTest, TurnsFarOutPointsWithinTheLast100PxAndLands) {
  const PadCase& c = GetParam();
  // 400 px east of the pad, flying north: a wide turn toward it first.
  airborne(c.airport, c.padX + 400, c.padY + 20, 360, Livery::Apache);
  auto route = dropHelipad(c.route);
  ASSERT_TRUE(route);
  EXPECT_EQ(a->threshold, route->threshold);
  int farFrames = 0, nearFrames = 0;
  for (int i = 0; i < 24 * 120 && a->flightPlan == route; ++i) {
    const double before = a->heading;
    frame();
    if (a->flightPlan != route) break;
    const double d = Tools::getDistance(*a, *route->threshold);
    const double bearing = route->directWaypoint(*a, *route->threshold);
    if (d < HelipadChange::pointingDistance) {
      ++nearFrames;
      EXPECT_DOUBLE_EQ(a->heading, bearing) << "frame " << i << " at " << d << " px";
    } else {
      ++farFrames;
      // Farther out it turns at its normal rate (the last 5 degrees in one step).
      double step = std::fabs(a->heading - before);
      step = std::min(step, 360 - step);
      EXPECT_LE(step, std::max(a->airborneTurnRate, 5.0) + 1e-9) << "frame " << i;
      if (i == 1) {  // the first frame still turns to the heading before the drop
        EXPECT_NEAR(step, a->airborneTurnRate, 1e-9);
      }
    }
  }
  EXPECT_GT(farFrames, 24);
  EXPECT_GT(nearFrames, 24);
  ASSERT_TRUE(a->flightPlan);
  EXPECT_EQ(a->flightPlan->routeName(), "Helicopter_departure");
  EXPECT_EQ(a->flightPhase, "loading");
  EXPECT_DOUBLE_EQ(a->posX, c.setX);
  EXPECT_DOUBLE_EQ(a->posY, c.setY);
  EXPECT_DOUBLE_EQ(a->speed, 0);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 0);
  EXPECT_DOUBLE_EQ(a->headingAssigned, c.headingAssigned);
  if (c.heading >= 0) {
    EXPECT_DOUBLE_EQ(a->heading, c.heading);
  }
  EXPECT_EQ(a->panelInfoParameter, "FROM HELIPAD");
  EXPECT_EQ(level->book.arrivals, c.books ? 1 : 0);
  EXPECT_EQ(level->book.departures, 0);
}

// On the pad the helicopter loads, asks to go, and once cleared lifts off, books its
// departure and leaves the world.
TEST_P(HelipadChangeTest, ThePadsDepartureLoadsAsksToGoAndLiftsOff) {
  const PadCase& c = GetParam();
  airborne(c.airport, c.padX + 2, c.padY - 2, 90, Livery::Apache, 100);
  dropHelipad(c.route);
  frame();
  ASSERT_EQ(a->flightPlan->routeName(), "Helicopter_departure");
  const int arrivals = level->book.arrivals;
  hp.advance(HelicopterDeparture::loadingTime - 100);
  EXPECT_EQ(a->flightPhase, "loading");
  hp.advance(200);
  EXPECT_EQ(a->flightPhase, "heli_request_departure");
  a->cleared_for_takeoff();
  for (int i = 0; i < 24 * 300 && a->active; ++i) frame();
  EXPECT_FALSE(a->active);
  EXPECT_EQ(level->book.departures, 1);
  EXPECT_EQ(level->book.arrivals, arrivals);
}

INSTANTIATE_TEST_SUITE_P(FourPads, HelipadChangeTest, ::testing::ValuesIn(pads()),
                         [](const auto& info) { return std::string(info.param.route); });

}  // namespace
}  // namespace runwaychanges_test

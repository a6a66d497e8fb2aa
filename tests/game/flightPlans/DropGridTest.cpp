// The drop grid: from a grid of positions and headings around each airport, an airborne
// arrival is dropped on every runway, helipad and float base it may use (the route
// installed by its registry name, as the drop does) and flown on the virtual clock until
// it is parked at a stand or on its pad, or recycled by a plan that recycles. No flight
// may be left circling. Where the route taking over from the threshold is not built yet,
// the walk ends at the hand-over.
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/flightPlans/ChangeFixture.h"
#include "general/Livery.h"

namespace runwaychanges_test {
namespace {

struct Target {
  int airport;
  const char* route;
  const Livery* livery;
};

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {1, "RunwayChange_27R", &Livery::B737_red},     {1, "RunwayChange_27L", &Livery::B737_red},
      {1, "RunwayChange_18", &Livery::B737_red},      {1, "RunwayChange_05", &Livery::B737_red},
      {1, "RunwayChange_helipad", &Livery::Apache},   {2, "RunwayChange_09", &Livery::B737_red},
      {2, "RunwayChange_33", &Livery::B737_red},      {2, "RunwayChange_03", &Livery::B737_red},
      {2, "RunwayChange_helipad_2", &Livery::Apache}, {3, "RunwayChange_27_3", &Livery::B737_red},
      {3, "RunwayChange_33_3", &Livery::B737_red},    {3, "RunwayChange_03_3", &Livery::B737_red},
      {3, "RunwayChange_helipad_3", &Livery::Apache}, {3, "RunwayChange_floatBase", &Livery::FloatPlane_red},
      {4, "RunwayChange_06_4", &Livery::B737_red},    {4, "RunwayChange_10_4", &Livery::B737_red},
      {5, "RunwayChange_28_5", &Livery::B737_red},    {5, "RunwayChange_29_5", &Livery::B737_red},
      {5, "RunwayChange_helipad_5", &Livery::Apache}, {6, "RunwayChange_34_6", &Livery::B737_red},
      {6, "RunwayChange_27_6", &Livery::B737_red},
  };
  return all;
}

void PrintTo(const Target& t, std::ostream* os) {
  *os << t.route;
}

enum class End { Parked, Recycled, HandedToMissingRoute, StillFlying };

const char* endText(End e) {
  switch (e) {
    case End::Parked:
      return "parked";
    case End::Recycled:
      return "recycled";
    case End::HandedToMissingRoute:
      return "handed over to a route not built yet";
    case End::StillFlying:
      return "still under way";
  }
  return "";
}

class DropGrid : public ChangeFixture, public ::testing::WithParamInterface<Target> {
 protected:
  // A fresh level for each flight, so that every flight finds its gates free.
  void freshLevel() { level = std::make_shared<Level>(*main, main->level); }

  // Flies one dropped aircraft to the end of its chain; `trail` gets the plans it went through.
  End fly(const Target& t, double x, double y, double heading, std::string& trail) {
    freshLevel();
    airborne(t.airport, x, y, heading, *t.livery);
    auto plan = drop(t.route);
    if (!plan) return End::StillFlying;
    auto routeWaypoint = std::dynamic_pointer_cast<Route>(plan)->waypoint("threshold");
    a->altitude = Tools::getDistance(*a, *routeWaypoint) - 12;
    std::string last = plan->routeName();
    trail = last;
    for (int frame = 0; frame < 24 * 600; ++frame) {
      this->frame();
      hp.advance(1000.0 / 24);
      if (!a->active) return End::Recycled;
      if (a->flightPlan && a->flightPlan->routeName() != last) {
        last = a->flightPlan->routeName();
        trail += " > " + last;
      }
      if (a->flightPhase == "loading") return End::Parked;
      if (a->flightPlan == plan && !routeWaypoint->active) return End::HandedToMissingRoute;
      // The crossing routes wait at their hold-short point for the cross command.
      if (a->instruction == "hold_short_of_a_runway" && a->speed == 0 && a->speedAssigned == 0) {
        a->instruction = "cross_a_runway";
        a->manipulateAircraft({.speed = a->taxiSpeed, .speedAssigned = a->taxiSpeed});
      }
    }
    return End::StillFlying;
  }
};

TEST_P(DropGrid, EveryDropReachesItsApronOrPad) {
  const Target& t = GetParam();
  const double xs[] = {40, 240, 440, 640, 840, 990};
  const double ys[] = {40, 220, 400, 580, 730};
  const double headings[] = {45, 135, 225, 315};
  int flights = 0, parked = 0, recycled = 0, handed = 0;
  std::ostringstream failures;
  for (double x : xs) {
    for (double y : ys) {
      for (double h : headings) {
        makeSlot(t.airport);
        auto probe = std::dynamic_pointer_cast<Route>(createRoute(t.route, *a));
        ASSERT_TRUE(probe) << t.route;
        auto thr = probe->waypoint("threshold");
        // Only an aircraft above altitude 50 (glide: distance - 12) can be dropped.
        if (std::hypot(x - thr->x, y - thr->y) - 12 <= 60) continue;
        ++flights;
        std::string trail;
        End e = fly(t, x, y, h, trail);
        switch (e) {
          case End::Parked:
            ++parked;
            break;
          case End::Recycled:
            ++recycled;
            break;
          case End::HandedToMissingRoute:
            ++handed;
            break;
          case End::StillFlying:
            failures << "  from (" << x << ", " << y << ") heading " << h << ": " << endText(e) << " at ("
                     << a->posX << ", " << a->posY << ") phase " << a->flightPhase << ", " << trail << "\n";
            break;
        }
      }
    }
  }
  EXPECT_EQ(failures.str(), "") << t.route << ": " << flights << " flights";
  EXPECT_GT(flights, 80);
  EXPECT_EQ(parked + recycled + handed, flights);
  // Where the routes after the threshold exist, the flights end on the ground.
  if (t.airport != 5 && std::string(t.route) != "RunwayChange_floatBase") {
    EXPECT_EQ(handed, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(AllDrops, DropGrid, ::testing::ValuesIn(targets()),
                         [](const auto& info) { return std::string(info.param.route); });

}  // namespace
}  // namespace runwaychanges_test

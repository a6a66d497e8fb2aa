// The route engine: table order, conditions after the capture, tests run every frame,
// hand-over from inside the walk, and the route's timers.
#include <string>
#include <vector>

#include "flightPlans/Route.h"
#include "flightPlans/Vectors.h"
#include "game/flightPlans/RouteFixture.h"

namespace flightplans_test {
namespace {

// A route whose actions write what they saw into a journal.
class JournalRoute : public Route {
 public:
  explicit JournalRoute(Aircraft& aircraft) : Route(aircraft, 1, "JournalRoute") {}
  // The returned action ignores the route passed to it and writes into this object's journal
  // through a plain `this` pointer, so it belongs in this route's own table.
  Action note(std::string text) {
    return [this, text](Route&) { journal.push_back(text); };
  }
  std::vector<std::string> journal;
};

// The turn pause as a table's action: `ms` (divided by the level's ffwd when `scaled`), then
// `onEnd` while the route is still the aircraft's plan.
Route::Action turnPause(double ms, bool scaled, std::vector<Route::Action> onEnd) {
  // The closure owns its copy of the end actions and hands a further copy to the timer callback,
  // so the action can run more than once. At ffwd 2 a scaled pause of 1560 ms lasts 780 ms.
  return [ms, scaled, onEnd = std::move(onEnd)](Route& r) {
    r.startTurnPause(ms, scaled, [&r, onEnd] { r.run(onEnd); });
  };
}

class RouteEngineTest : public RouteFixture {
 protected:
  RouteEngineTest() {
    // The slot comes first because the route's constructor takes a reference to the aircraft that
    // makeSlot creates. The plan is then attached by plain assignment, which leaves phase,
    // position and speeds as they were.
    makeSlot(1);
    a->active = true;
    route = std::make_shared<JournalRoute>(*a);
    a->flightPlan = route;
  }
  // A second owner beside a->flightPlan, so tests can still read the journal after the aircraft
  // has been given another plan.
  std::shared_ptr<JournalRoute> route;
};

TEST_F(RouteEngineTest, TwoPointsInOneFrameActInTableOrder) {
  // Listed second but lying first on the path: the table order decides, not the path.
  route->point({515, 300}, {route->note("b")});
  route->point({505, 300}, {route->note("a")});
  // At x 510 the aircraft is 5 px from both points, near enough for one walk to capture both.
  place(510, 300, 90, 100, 0);
  route->checkWaypoints();
  EXPECT_EQ(route->journal, (std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(route->waypoint(1)->active);
  EXPECT_FALSE(route->waypoint(2)->active);
}

TEST_F(RouteEngineTest, PointCapturedWhileItsConditionFailsIsSpent) {
  route->point({500, 300}, {route->note("held")}, Route::instructionIs("hold_short_of_a_runway"));
  a->instruction = "cross_a_runway";
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  EXPECT_TRUE(route->journal.empty());
  // Capturing spends the point whether or not its condition holds; the condition only decides if
  // the actions run.
  EXPECT_FALSE(route->waypoint(1)->active);
  // The condition holding later does not bring the point back.
  a->instruction = "hold_short_of_a_runway";
  route->checkWaypoints();
  EXPECT_TRUE(route->journal.empty());
}

TEST_F(RouteEngineTest, ConditionHoldingAtTheCaptureActs) {
  route->point({500, 300}, {route->note("gate 3")}, Route::gateIs(3));
  a->gate = 3;
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  EXPECT_EQ(route->journal, (std::vector<std::string>{"gate 3"}));
}

TEST_F(RouteEngineTest, EveryFrameTestsRunInTheirPlaceOfTheTable) {
  route->point({500, 300}, {route->note("point 1")});
  route->everyFrame({}, {route->note("every frame")});
  route->point({500, 300}, {route->note("point 2")});
  route->everyFrame(Route::outside(-300, 1324, -300, 1068), {route->note("outside")});
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  route->checkWaypoints();
  // The first walk takes all but the failing box test in table order. By the second walk both
  // points are spent, so only the unconditional test adds an entry.
  EXPECT_EQ(route->journal, (std::vector<std::string>{"point 1", "every frame", "point 2", "every frame"}));
  route->journal.clear();
  place(1324.5, 300, 90, 40, 0);
  route->checkWaypoints();
  EXPECT_EQ(route->journal, (std::vector<std::string>{"every frame", "outside"}));
}

TEST_F(RouteEngineTest, WorldBoxBoundsCountAsInside) {
  route->everyFrame(Route::outside(-300, 1324, -300, 1068), {route->note("outside")});
  // Every pair has a coordinate exactly on a limit. The test is not used up by a walk, so one
  // table serves all four places.
  const double inside[][2] = {{-300, -300}, {1324, 1068}, {-300, 1068}, {1324, 0}};
  for (auto& p : inside) {
    place(p[0], p[1], 90, 40, 0);
    route->checkWaypoints();
  }
  EXPECT_TRUE(route->journal.empty());
}

TEST_F(RouteEngineTest, UnnamedPointsAreNumberedInTableOrder) {
  route->point({1, 1}, {});
  route->point({2, 2, 0, 0, "r27la-2"}, {});
  route->everyFrame({}, {});
  route->point({3, 3}, {});
  EXPECT_EQ(route->waypoint(1)->name, "wpt1");
  EXPECT_EQ(route->waypoint(2)->name, "r27la-2");
  // A named point still uses up its number, and the every-frame test in between takes none, so the
  // third point is wpt3, not wpt2 or wpt4.
  EXPECT_EQ(route->waypoint(3)->name, "wpt3");
  EXPECT_EQ(route->waypoint("wpt3"), route->waypoint(3));
  EXPECT_EQ(route->waypoint(4), nullptr);
  EXPECT_EQ(route->waypointCount(), 3);
}

TEST_F(RouteEngineTest, SetterActionTakesSpeedsFromTheType) {
  a->taxiSpeed = 40;
  a->arrivalSpeed = 150;
  // Route::taxi and Route::arrival are given no aircraft, so their values are worked out when the
  // action runs: 1.5 times the taxi speed of 40 gives 60, and the arrival speed is taken as it is.
  route->point({500, 300}, {Route::set({.flightPhase = "taxi_in",
                                        .speed = Route::taxi(1.5),
                                        .speedAssigned = Route::arrival(),
                                        .headingAssigned = 270})});
  place(500, 300, 270, 20, 0);
  route->checkWaypoints();
  EXPECT_EQ(a->flightPhase, "taxi_in");
  EXPECT_DOUBLE_EQ(a->speed, 60);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 150);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 270);
}

TEST_F(RouteEngineTest, HandOverInsideTheWalkKeepsTheRouteValidAndGoesOn) {
  // The caller (the aircraft's frame step) keeps its own reference to the plan.
  route->point({500, 300}, {Route::handOver("Vectors", {.flightPhase = "vectors"})});
  route->point({500, 300}, {route->note("after the hand-over")});
  std::weak_ptr<JournalRoute> watch = route;
  place(500, 300, 90, 100, 300);
  auto keep = a->flightPlan;
  // With the fixture's reference gone, the hand-over drops the aircraft's own, and `keep` alone
  // holds the route while the rest of its table is walked.
  route.reset();
  keep->checkWaypoints();
  EXPECT_EQ(a->flightPlan->routeName(), "Vectors");
  EXPECT_EQ(a->flightPhase, "vectors");
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(watch.lock()->journal, (std::vector<std::string>{"after the hand-over"}));
  keep.reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(RouteEngineTest, HandOverToAnUnknownRouteIsLoggedAndKeepsThePlan) {
  route->point({500, 300}, {Route::handOver("NoSuchRoute", {.flightPhase = "taxi_in"})});
  place(500, 300, 90, 100, 0);
  route->checkWaypoints();
  // The settings that come with the hand-over still apply although no plan was found.
  EXPECT_EQ(a->flightPlan, route);
  EXPECT_EQ(a->flightPhase, "taxi_in");
  EXPECT_TRUE(hp.log().contains("NoSuchRoute"));
}

TEST_F(RouteEngineTest, PauseEndsWhileTheRouteIsStillThePlan) {
  route->point({500, 300}, {Route::holdShortStop(),
                            turnPause(1560, true, {Route::set({.speed = 40, .speedAssigned = 40})})});
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  EXPECT_DOUBLE_EQ(a->speed, 0);
  // The factor is 1 here, so the scaled pause keeps its full 1560 ms: still stopped after 1559,
  // moving again one millisecond later.
  hp.advance(1559);
  EXPECT_DOUBLE_EQ(a->speed, 0);
  hp.advance(1);
  EXPECT_DOUBLE_EQ(a->speed, 40);
}

TEST_F(RouteEngineTest, PauseIsDividedByTheSpeedFactorWhenScaled) {
  level->ffwd = 2;
  route->point({500, 300}, {turnPause(1560, true, {route->note("end")})});
  route->point({500, 300}, {turnPause(3125, false, {route->note("unscaled end")})});
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  // 1560 / 2 = 780 ms for the scaled pause, while the other keeps its 3125 ms. Both were started
  // in the same walk, and the second start does not cancel the first.
  hp.advance(780);
  EXPECT_EQ(route->journal, (std::vector<std::string>{"end"}));
  hp.advance(3125 - 780);
  EXPECT_EQ(route->journal, (std::vector<std::string>{"end", "unscaled end"}));
}

TEST_F(RouteEngineTest, PauseEndDoesNothingOnceTheRouteWasReplaced) {
  route->point({500, 300}, {turnPause(1560, false, {route->note("end")})});
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  // The route object stays alive after the swap, so the empty journal comes from the plan check
  // and not from the route having been destroyed.
  auto keep = route;
  a->manipulateAircraft(std::make_shared<Vectors>(*a));
  hp.advance(2000);
  EXPECT_TRUE(keep->journal.empty());
}

TEST_F(RouteEngineTest, PauseEndDoesNothingAfterRecycle) {
  route->point({500, 300}, {turnPause(1560, false, {route->note("end")})});
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  a->recycle();
  // The slot flies again with the same plan object still attached: the old flight's timer
  // belongs to the ended flight.
  a->active = true;
  // This is past the 1560 ms, with the aircraft active and the plan unchanged, so neither of those
  // can be what holds the end actions back.
  hp.advance(2000);
  EXPECT_TRUE(route->journal.empty());
}

TEST_F(RouteEngineTest, ArmAndDisarmPoints) {
  route->point({500, 300}, {Route::arm({2}, false)});
  route->point({500, 300}, {route->note("disarmed point")});
  route->point({600, 300}, {Route::arm({2}, true)});
  // Point 1 disarms point 2 during the same walk, before the walk reaches it.
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  EXPECT_TRUE(route->journal.empty());
  EXPECT_FALSE(route->waypoint(2)->active);
  place(600, 300, 90, 40, 0);
  route->checkWaypoints();
  EXPECT_TRUE(route->waypoint(2)->active);
  // Point 1 is spent by now and cannot disarm point 2 again, so the rearmed point acts.
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  EXPECT_EQ(route->journal, (std::vector<std::string>{"disarmed point"}));
}

TEST_F(RouteEngineTest, WhenChoosesItsBranchAtTheTimeOfTheAction) {
  route->point({500, 300},
               {Route::when(Route::gateIs(4), {route->note("gate 4")}, {route->note("other gate")})});
  route->point({600, 300},
               {Route::when(Route::gateIs(4), {route->note("gate 4")}, {route->note("other gate")})});
  a->gate = 4;
  place(500, 300, 90, 40, 0);
  route->checkWaypoints();
  a->gate = 2;
  place(600, 300, 90, 40, 0);
  route->checkWaypoints();
  EXPECT_EQ(route->journal, (std::vector<std::string>{"gate 4", "other gate"}));
}

TEST(RouteRegistryTest, KnowsEveryRunwayArrivalAndTheSharedPlans) {
  // Lookup goes by airport and name together. Where a runway number occurs at more than one
  // airport, a digit on the end keeps the route names apart.
  const std::pair<int, const char*> names[] = {
      {1, "Runway_27L_arrival"}, {1, "Runway_27R_arrival"},  {1, "Runway_18_arrival"},
      {1, "Runway_05_arrival"},  {2, "Runway_03_arrival"},   {2, "Runway_09_arrival"},
      {2, "Runway_33_arrival"},  {3, "Runway_03_arrival_3"}, {3, "Runway_33_arrival_3"},
      {3, "Runway_27_arrival"},  {4, "Runway_10_arrival"},   {4, "Runway_06_arrival"},
      {6, "Runway_34_arrival"},  {6, "Runway_27_arrival_6"}};
  const auto& reg = RouteRegistry::instance();
  for (auto& [airport, name] : names) {
    const auto* e = reg.find(airport, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->airport, airport) << name;
  }
  // Each belongs to its own airport only.
  EXPECT_EQ(reg.find(2, "Runway_27L_arrival"), nullptr);
  EXPECT_EQ(reg.find(6, "Runway_27_arrival"), nullptr);
  for (int airport = 1; airport <= 6; ++airport)
    for (const char* shared : {"Vectors", "GoAround", "Hold"})
      EXPECT_NE(reg.find(airport, shared), nullptr) << shared;
}

class RouteRegistryFixture : public RouteFixture {};

TEST_F(RouteRegistryFixture, MissingNameReturnsNullAndLogs) {
  // The slot stands at airport 3, which is the airport createRoute searches when none is given.
  makeSlot(3);
  EXPECT_EQ(createRoute("Runway_27L_arrival", *a), nullptr);
  EXPECT_TRUE(hp.log().contains("Runway_27L_arrival"));
  // The same name at its own airport, given explicitly.
  auto plan = createRoute("Runway_27L_arrival", *a, 1);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->routeName(), "Runway_27L_arrival");
  // The aircraft's airport by default.
  plan = createRoute("Runway_27_arrival", *a);
  ASSERT_NE(plan, nullptr);
  // Making the route already writes the runway text to the aircraft, before the plan is installed.
  EXPECT_EQ(a->panelInfoParameter, "RUNWAY 27");
}

}  // namespace
}  // namespace flightplans_test

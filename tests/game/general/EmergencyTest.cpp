// Emergencies: the armed flag taken by one arrival, the six kinds with their popups and
// endings, the descent and crash of a critical one, the 40-second timer across a pause and
// its lapse when the flight ends first.
#include <gtest/gtest.h>

#include "flightPlans/RouteRegistry.h"
#include "game/levels/LevelFixture.h"
#include "general/Emergency.h"
#include "platform/core/Random.h"
#include "tools/Tools.h"

using namespace level_test;

namespace {

class Emergencies : public LevelFixture {
 protected:
  std::shared_ptr<ProbeLevel> start() {
    auto l = startLevel();
    hp.runFrames(1);
    l->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      if (call == "openPopup") popups.push_back(args[0] + "|" + args[1]);
      if (call == "crash") ++crashCalls;
    };
    return l;
  }

  // The aircraft of slot 2 at (300, 300), `altitude` high in `phase`, after it has taken the
  // armed emergency: of kind `kind` (the draw 1 to 6), or with 0 of whatever kind the
  // random source gives.
  std::shared_ptr<Aircraft> declared(ProbeLevel& l, int kind, double altitude, const std::string& phase) {
    auto a = fly(l, 2, 300, 300, altitude, 0, phase);
    l.emergencies = true;
    if (kind) nextDrawIs(kind);
    a->possibleEmergency();
    return a;
  }

  // Seeds the random source so that the next emergency draws `kind`.
  void nextDrawIs(int kind) {
    for (uint64_t seed = 1;; ++seed) {
      platform::Random probe(seed);
      if (Tools::draw(probe, Emergency::kinds) == kind) {
        hp.platform().random.setSeed(seed);
        return;
      }
    }
  }

  std::vector<std::string> popups;
  int crashCalls = 0;
};

TEST_F(Emergencies, OneArmedEmergencyIsDeclaredByTheFirstArrivalOnly) {
  auto l = start();
  auto first = fly(*l, 2, 300, 300, 600, 140, "inbound");
  auto second = fly(*l, 3, 500, 300, 600, 140, "inbound");
  first->possibleEmergency();  // not armed: nothing
  EXPECT_FALSE(first->emergency);
  l->emergencies = true;
  first->possibleEmergency();
  second->possibleEmergency();
  ASSERT_TRUE(first->emergency);
  EXPECT_FALSE(second->emergency);
  EXPECT_FALSE(l->emergencies);
  ASSERT_TRUE(first->textfieldAdded);
  EXPECT_EQ(first->textfield->text, "EMERGENCY");
  EXPECT_FALSE(second->textfieldAdded);
  EXPECT_EQ(popups.size(), 1u);
}

// Through the routes: two runway arrivals reach their entry points one after the other
// while one emergency is armed; the first declares it, the second flies on without.
TEST_F(Emergencies, TheFirstArrivalAtItsEntryPointTakesTheArmedEmergency) {
  auto l = start();
  auto install = [&](int slot, const char* route, double x, double y, double heading) {
    auto a = fly(*l, slot, x, y, 800, 140, "inbound");
    a->heading = a->headingAssigned = heading;
    auto plan = createRoute(route, *a);
    EXPECT_TRUE(plan) << route;
    a->manipulateAircraft({.flightPlan = plan});
    return a;
  };
  auto first = install(2, "Runway_18_arrival", -36, 60, 90);      // about 6 frames out
  auto second = install(3, "Runway_27R_arrival", 950, -60, 180);  // about 30 frames out
  first->body->visible = second->body->visible = false;           // hidden until the entry point
  l->emergencies = true;
  hp.runFrames(60);
  ASSERT_TRUE(first->body->visible);
  ASSERT_TRUE(second->body->visible);  // both passed their entry points
  EXPECT_TRUE(first->emergency);
  EXPECT_FALSE(second->emergency);
  EXPECT_FALSE(l->emergencies);
}

struct KindCase {
  int draw;
  const char* popup;
  const char* face;
  bool critical;
};

class EmergencyKinds : public Emergencies, public testing::WithParamInterface<KindCase> {};

// Each kind opens its popup at the declaration; at the end of the 40 seconds a critical
// kind takes an airborne aircraft down and spares one on the ground, while the sick
// passenger's reminder comes either way and changes nothing.
TEST_P(EmergencyKinds, OpenItsPopupAndEndAsItsKindDoes) {
  const KindCase c = GetParam();
  for (bool airborne : {true, false}) {
    SCOPED_TRACE(airborne ? "airborne" : "on the ground");
    popups.clear();
    auto l = start();
    auto a = airborne ? declared(*l, c.draw, 600, "hold") : declared(*l, c.draw, 0, "loading");
    ASSERT_TRUE(a->emergency);
    EXPECT_EQ(a->emergency->situationCritical, c.critical);
    ASSERT_EQ(popups, (std::vector<std::string>{std::string(c.popup) + "|" + c.face}));

    hp.advance(Emergency::durationMs - 100);
    EXPECT_EQ(popups.size(), 1u);
    hp.advance(100);
    const bool goesDown = c.critical && airborne;
    EXPECT_EQ(a->flightPhase, goesDown ? "aboutToCrash" : airborne ? "hold" : "loading");
    EXPECT_DOUBLE_EQ(a->altitudeAssigned, goesDown ? 0 : airborne ? 600 : 0);
    std::vector<std::string> expected = {std::string(c.popup) + "|" + c.face};
    if (goesDown) expected.push_back("\nMAYDAY!\nGOING DOWN!!|pilot");
    if (!c.critical) expected.push_back("\nWE NEED TO LAND.  NOW.|pilot");
    EXPECT_EQ(popups, expected);
    EXPECT_FALSE(a->emergency->timer);
    l->close("showProfile");
  }
}

INSTANTIATE_TEST_SUITE_P(
    SixKinds, EmergencyKinds,
    testing::Values(KindCase{1, "\nWe've had an engine failure!  We need to land.", "pilot", true},
                    KindCase{2, "\nHydraulic failure! Losing control!  Get us on the ground!", "pilot", true},
                    KindCase{3, "Birdstrike!  \nFind us a runway, quick!", "pilot", true},
                    KindCase{4, "\nFire on board!  \nGet us down!", "pilot", true},
                    KindCase{5, "\nEngine fire!  \nWhere is the closest runway?", "pilot", true},
                    KindCase{6, "We have a sick passenger on board, and must land immediately!",
                             "stewardess_angry", false}));

// "aboutToCrash" loses 5 per frame while the plan runs on; at 0 or below the aircraft
// crashes with the supervisor's popup, and no crash or salary is booked.
TEST_F(Emergencies, ACriticalEmergencyGoesDownAndCrashesWithoutBooking) {
  auto l = start();
  auto a = declared(*l, 2, 200, "vectors");
  hp.advance(Emergency::durationMs);
  ASSERT_EQ(a->flightPhase, "aboutToCrash");
  const double salary = l->book.salary;
  a->altitude = 12;
  hp.runFrames(1);
  EXPECT_DOUBLE_EQ(a->altitude, 7);
  hp.runFrames(1);
  EXPECT_DOUBLE_EQ(a->altitude, 2);
  EXPECT_FALSE(a->exploding);
  hp.runFrames(1);
  EXPECT_TRUE(a->exploding);
  EXPECT_TRUE(a->crashed);
  EXPECT_EQ(crashCalls, 1);
  EXPECT_EQ(popups.back(), "An emergency situation has ended with a crash.|supervisor_neutral");
  EXPECT_FALSE(a->textfieldAdded);  // the label goes with the crash
  EXPECT_EQ(l->book.crashes, 0);
  EXPECT_DOUBLE_EQ(l->book.salary, salary);
  hp.runFrames(60);
  EXPECT_FALSE(a->active);  // the wreck is back in the pool
  EXPECT_FALSE(a->emergency);
}

TEST_F(Emergencies, TheFortySecondsRunOnThroughAPause) {
  auto l = start();
  auto a = declared(*l, 1, 600, "hold");
  hp.advance(10000);
  l->pause();
  hp.advance(30000);
  EXPECT_TRUE(l->paused);
  EXPECT_EQ(a->flightPhase, "aboutToCrash");
  EXPECT_EQ(popups.back(), "\nMAYDAY!\nGOING DOWN!!|pilot");
}

// The emergency belongs to its flight: recycled first, the slot's next flight is untouched.
TEST_F(Emergencies, ARecycledFlightsEmergencyLapses) {
  auto l = start();
  auto a = declared(*l, 6, 600, "hold");
  hp.advance(20000);
  a->recycle();
  EXPECT_FALSE(a->emergency);
  EXPECT_FALSE(a->textfieldAdded);
  fly(*l, 2, 400, 400, 700, 0, "hold");
  popups.clear();
  hp.advance(30000);
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(a->flightPhase, "hold");
}

// The label "EMERGENCY" outlasts every other label request and goes only on entering
// "loading" (and at a crash or recycle).
TEST_F(Emergencies, TheLabelStaysUntilTheAircraftLoads) {
  auto l = start();
  auto a = declared(*l, 0, 600, "hold");
  a->hold();
  ASSERT_TRUE(a->textfieldAdded);
  EXPECT_EQ(a->textfield->text, "EMERGENCY");
  a->outOfFuel();
  EXPECT_EQ(a->textfield->text, "EMERGENCY");
  a->showTextField(false);
  EXPECT_TRUE(a->textfieldAdded);
  a->manipulateAircraft({.flightPhase = "loading"});
  EXPECT_FALSE(a->textfieldAdded);
}

}  // namespace

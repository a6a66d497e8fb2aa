/*
 * Runs real airport shifts in the test harness and checks how a shift is set up from its airport's
 * record, how its timers and activities put aircraft into a fixed pool, and how checks, facilities
 * and the airport's hook act on it. Most tests start a shift, set its state directly and then
 * either call one step or advance the clock. The progress state and airport number must be set
 * before a shift is constructed, since it takes its facilities from them then. Aircraft slots are
 * reused, so tests compare them with a snapshot taken earlier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flightPlans/AirportRecord.h"
#include "flightPlans/Airports.h"
#include "flightPlans/airport1/Airport1Hook.h"
#include "flightPlans/airport2/Airport2Hook.h"
#include "game/levels/LevelFixture.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "levels/AirportShift.h"
#include "levels/Level1.h"
#include "levels/Level2.h"
#include "levels/Level3.h"
#include "levels/Level5.h"
#include "popups/Alert.h"

using namespace level_test;

TEST_F(LevelFixture, AnAirportShiftSetsItsBackgroundDropsAndStartsItsTimers) {
  auto l = startLevel<Level1>();
  ASSERT_TRUE(l->field.bg);
  // The background is the lowest child, so everything else in the shift is drawn over it.
  EXPECT_EQ(l->getChildAt(0), l->field.bg);
  // The drops are the record's: the pointer reads them there.
  auto drop = [&](const std::string& changeRoute) {
    for (const airports::Runway& r : l->airportRecord().runways)
      if (changeRoute == r.changeRoute) return r.rect;
    // A name that matches no runway gives a rectangle of zeros, which fails the expectations below
    // instead of stopping the test.
    return platform::Rect{};
  };
  EXPECT_EQ(drop("RunwayChange_27R").x, 620);
  EXPECT_EQ(drop("RunwayChange_05").h, 69);
  EXPECT_EQ(drop("RunwayChange_helipad").w, 20);
  EXPECT_EQ(l->primaryAircraftSpacing, 22500);
  ASSERT_TRUE(l->primaryAircraft_timer);
  EXPECT_TRUE(l->primaryAircraft_timer->running());
  ASSERT_TRUE(l->specialActivity1_timer);
  EXPECT_EQ(l->specialActivity1_timer->delay(), 150000);
  ASSERT_TRUE(l->specialActivity2_timer);
  EXPECT_EQ(l->specialActivity2_timer->delay(), 210000);
  EXPECT_FALSE(main->isChallenge);
}

TEST_F(LevelFixture, SpawnsTakeTheFirstFreeSlot) {
  auto l = startLevel<Level1>();
  // Fills slots 0 to 16, so 17 is the first free one. Slot 18 is checked as well, because one call
  // may take only one slot.
  for (int i = 0; i < 17; ++i) l->pool.aircraft[i]->active = true;
  l->createPrimaryAircraft();
  ASSERT_TRUE(l->pool.aircraft[17]->active) << "no primary route of airport 1 is registered";
  EXPECT_EQ(l->pool.aircraft[17]->flightPhase, "inbound");
  EXPECT_FALSE(l->pool.aircraft[18]->active);
}

TEST_F(LevelFixture, AFullPoolCreatesNoAircraft) {
  auto l = startLevel<Level1>();
  for (auto& a : l->pool.aircraft) {
    a->active = true;
    // Not the phase a new aircraft gets, so a slot taken over by mistake would show "inbound"
    // instead.
    a->flightPhase = "taxi_in";
  }
  // Both facilities are opened so that a closed one cannot be the reason why nothing is created.
  l->ground.setFacilityOpen(1, true);
  l->ground.setFacilityOpen(2, true);
  auto plans = std::vector<std::shared_ptr<FlightPlan>>();
  // Remembers each slot's plan object: a replaced plan shows up even if the phase were unchanged.
  for (auto& a : l->pool.aircraft) plans.push_back(a->flightPlan);
  l->createPrimaryAircraft();
  l->createSpecialActivity1();
  l->createSpecialActivity2();
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(l->pool.aircraft[i]->flightPlan, plans[i]) << i;
    EXPECT_EQ(l->pool.aircraft[i]->flightPhase, "taxi_in") << i;
  }
}

// The helicopter streams of airports 1, 2, 3 and 5 and airport 3's float-plane stream put
// their aircraft in play, hidden and inbound on the route of their kind.
TEST_F(LevelFixture, TheHelicopterAndFloatPlaneStreamsSendTheirAircraft) {
  struct Case {
    int airport;
    bool floatPlane;
    const char* route;
    const char* type;
  } cases[] = {{1, false, "Helicopter_arrival", "Apache"},
               {2, false, "Helicopter_arrival", "Apache"},
               {3, false, "Helicopter_arrival", "Apache"},
               {5, false, "Helicopter_arrival", "Apache"},
               {3, true, "FloatPlane_arrival", "Float"}};
  for (const Case& c : cases) {
    main->level = c.airport;
    std::shared_ptr<AirportShift> l;
    switch (c.airport) {
      case 1:
        l = startLevel<Level1>();
        break;
      case 2:
        l = startLevel<Level2>();
        break;
      case 3:
        l = startLevel<Level3>();
        break;
      default:
        l = startLevel<Level5>();
        break;
    }
    std::vector<bool> before;
    // A started shift may already have aircraft in play, so only slots that become active after
    // this snapshot count as spawned.
    for (auto& a : l->pool.aircraft) before.push_back(a->active);
    l->ground.setFacilityOpen(1, true);
    l->ground.setFacilityOpen(2, true);
    // Airport 3 has both streams, the float planes on activity 1 and the helicopters on activity
    // 2, which is why it appears in two cases.
    if (c.floatPlane)
      l->createSpecialActivity1();
    else
      l->createSpecialActivity2();
    int spawned = 0;
    for (size_t i = 0; i < l->pool.aircraft.size(); ++i) {
      auto& a = l->pool.aircraft[i];
      if (before[i] || !a->active) continue;
      ++spawned;
      ASSERT_TRUE(a->flightPlan) << c.airport;
      EXPECT_EQ(a->flightPlan->routeName(), c.route) << c.airport;
      EXPECT_STREQ(a->type->name, c.type) << c.airport;
      EXPECT_EQ(a->flightPhase, "inbound") << c.airport;
    }
    // Guards the loop above, whose checks run only for new aircraft and would pass unseen if none
    // had come.
    EXPECT_EQ(spawned, 1) << c.airport << (c.floatPlane ? " float plane" : " helicopter");
    l->close("showProfile");
  }
}

TEST_F(LevelFixture, ASpawnWhilePausedIsLostAndNotMadeUpLater) {
  auto l = startLevel<Level1>();
  std::vector<bool> before;
  for (auto& a : l->pool.aircraft) before.push_back(a->active);
  l->pause();
  // The spacing is 22500 ms, so the first tick falls before 23000 and the second only at 45000.
  // The 100 ms after the pause would show a lost spawn being made up, and no regular one can come
  // in that time.
  hp.advance(23000);  // one primary tick falls in the pause
  l->unPause();
  hp.advance(100);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(l->pool.aircraft[i]->active, before[i]) << i;
}

TEST_F(LevelFixture, FacilitiesOpenByTheStoredProgressState) {
  struct Case {
    int airport;
    double state;
    bool s1, s2;
  } cases[] = {
      {1, 0, false, false}, {1, 1, true, false}, {1, 2, true, true},   {1, 4, true, true},
      {3, 1, true, false},  {3, 2, true, true},  {3, 3, false, false}, {5, 0, false, true},
  };
  // The shifts are constructed but not started, so the facilities must already be right after
  // construction. At airport 3 the state is not a simple threshold: 1 opens the first facility, 2
  // both and 3 neither. A case for another airport needs its own line below, or the pointer stays
  // null.
  for (const Case& c : cases) {
    main->currentProfile.setNumber(UserProfile::kUnlocks, c.airport, c.state);
    main->level = c.airport;
    std::shared_ptr<Level> l;
    if (c.airport == 1) l = std::make_shared<Level1>(*main);
    if (c.airport == 3) l = std::make_shared<Level3>(*main);
    if (c.airport == 5) l = std::make_shared<Level5>(*main);
    EXPECT_EQ(l->ground.facilityOpen(1), c.s1) << c.airport << "/" << c.state;
    EXPECT_EQ(l->ground.facilityOpen(2), c.s2) << c.airport << "/" << c.state;
  }
}

// The facility guard: a check that opens a facility acts at its count while that facility
// is closed, and waits while it is open, however it came to be open (its flag unspent): no
// popup, no progress state written. Every such check of the six airports, both ways.
TEST_F(LevelFixture, ACheckThatOpensAFacilityWaitsWhileThatFacilityIsOpen) {
  // Counts the checks that were really tried, so the test cannot pass by finding none.
  int guarded = 0;
  for (int n = 1; n <= 6; ++n)
    for (const shift::Check& c : airports::record(n).checks) {
      const auto opening = std::find_if(c.actions.begin(), c.actions.end(), [](const shift::Action& a) {
        return a.act == shift::Act::OpenFacility;
      });
      if (opening == c.actions.end()) continue;
      ++guarded;
      for (bool open : {false, true}) {
        SCOPED_TRACE("airport " + std::to_string(n) + " flag " + std::to_string(c.flag) +
                     (open ? ", facility open" : ", facility closed"));
        main->level = n;
        main->currentProfile.setNumber(UserProfile::kUnlocks, n, 0);
        bool popup = false, written = false;
        // The observer refers to popup and written, which live for one round only, so it is taken
        // off again at the end of the round. The popup is recognised by the action's own text and
        // the progress write by its airport and state.
        main->levelObserver = [&](const std::string& call, const std::vector<std::string>& args) {
          if (call == "openPopup" && !args.empty() && args[0] == opening->text) popup = true;
          if (call == "unlock" && args.size() == 2 && args[0] == std::to_string(n) &&
              args[1] == std::to_string(opening->state))
            written = true;
        };
        auto l = std::make_shared<AirportShift>(*main, n);
        main->addChild(l);
        l->eventDone(c.flag) = false;
        // Has to come after construction, which sets the facilities from the progress state.
        l->ground.setFacilityOpen(opening->facility, open);
        l->book.arrivals = l->book.departures = c.atLeast;  // every counter at the check's count
        l->runChecks();
        // With the facility closed the check acts and spends its flag; with it open the flag stays
        // unspent, so the check can still act later. The facility is open afterwards in both
        // rounds, opened by the check or left as it was.
        EXPECT_EQ(l->eventDone(c.flag), !open);
        EXPECT_EQ(popup, !open);
        EXPECT_EQ(written, !open);
        EXPECT_TRUE(l->ground.facilityOpen(opening->facility));
        main->levelObserver = nullptr;
        main->removeChild(l.get());
      }
    }
  EXPECT_GT(guarded, 0);
}

TEST_F(LevelFixture, ASwitchOfAnotherAirportsHookReadsOffAndIsNotSet) {
  auto l = startLevel<Level1>();
  // A switch names a member of one particular hook class, so airport 1's hook has nothing to set
  // for it: the call is logged, and reading it gives false.
  const shift::Switch a380 = &airport2::Airport2Hook::unlockedA380;
  l->setSwitch(a380, true);
  EXPECT_FALSE(l->switchOn(a380));
  EXPECT_TRUE(hp.log().contains("airport 1's hook has no such switch"));
  const shift::Switch works = &airport1::Airport1Hook::constructionInProgress;
  l->setSwitch(works, true);
  EXPECT_TRUE(l->switchOn(works));
  // Reads the hook's own field, to show that the switch reached it and was not just remembered by
  // the shift.
  EXPECT_TRUE(static_cast<airport1::Airport1Hook&>(l->hook()).constructionInProgress);
}

TEST_F(LevelFixture, AnActionOfAnotherAirportsHookDoesNothing) {
  auto l = startLevel<Level1>();
  // The result tells whether the action ran. The background still being the lowest child shows
  // that nothing was slipped in beneath it.
  EXPECT_FALSE(l->callHook(&airport2::Airport2Hook::add_smog, 0));
  EXPECT_TRUE(hp.log().contains("airport 1's hook has no such action"));
  EXPECT_EQ(l->getChildIndex(l->field.bg.get()), 0);
  EXPECT_TRUE(l->callHook(&airport1::Airport1Hook::createSnow, 0));
  EXPECT_TRUE(static_cast<airport1::Airport1Hook&>(l->hook()).snow.snowing());
}

TEST_F(LevelFixture, ThreeCrashesEndTheShiftWithTheGameOverAlertFourSecondsLater) {
  auto l = startLevel<Level1>();
  // Set directly in the book, without any collision. The shift notices it about a second in and
  // starts the four-second wait, so the alert is still missing at 4900 ms and up at 5100.
  l->book.crashes = 3;
  hp.advance(1000);
  EXPECT_TRUE(l->gameOverPauseTimer);
  EXPECT_FALSE(l->dialogs.alert);
  hp.advance(3900);
  EXPECT_FALSE(l->dialogs.alert);
  hp.advance(200);
  ASSERT_TRUE(l->dialogs.alert);
  EXPECT_TRUE(l->paused);
  EXPECT_EQ(l->dialogs.alert->alertText, "\nYou've had three crashes, game over.  Try again?");
}

TEST_F(LevelFixture, TheScreenSwitchStartsAShiftAndItsQuitReturnsToTheProfileSummary) {
  // Goes through the game's own screen switch by name, not through the fixture, so the settings
  // that belong to this challenge are checked as well.
  main->nextEvent(nullptr, "challenge11");
  auto* l = dynamic_cast<Level*>(main->gameState.get());
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->ffwd, 2);
  EXPECT_TRUE(l->isStarted());
  EXPECT_TRUE(l->ground.facilityOpen(1));
  EXPECT_FALSE(l->ground.facilityOpen(2));
  EXPECT_FALSE(l->specialActivity1_timer);  // no runway-05 arrivals, no helicopters
  EXPECT_FALSE(l->specialActivity2_timer);
  EXPECT_TRUE(main->isChallenge);
  EXPECT_TRUE(main->tutorialSeen.skip);
  EXPECT_TRUE(l->bar.infoBarOverlay);
  // A weak pointer sees the shift without keeping it alive. If a timer, a listener or a child
  // still held the shift after the close, it would not expire. The plain pointer l must not be
  // used after that.
  std::weak_ptr<platform::DisplayObject> gone = main->gameState;
  l->close("showProfile");
  hp.advance(100);
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(main->level, 1);
}

/*
 * Checks how a slot's flight ends, by recycle or by a crash whose explosion recycles it, and that
 * nothing from it leaks into the next flight of the same object. Slots are reused, so recycle has
 * to restore values, drop labels and effects, and end the scope that carries the flight's timers.
 * A crash swaps the body for an explosion, whose frames 2 and 50 act on the aircraft. The tests
 * run the clock or the frames on after recycling to catch anything still attached.
 */
#include <gtest/gtest.h>

#include "game/general/AircraftFixture.h"
#include "general/Livery.h"

namespace aircraft_test {
namespace {

using Recycle = AircraftFixture;

// The fields get values other than their defaults first, so a field that recycle forgot would
// show.
TEST_F(Recycle, ParksTheSlotAndRestoresItsFlightValues) {
  fly(400, 300, 90, 120, 140, 140, 500);
  a->crashed = true;
  a->givingWay = true;
  a->rotated = true;
  a->stopForTraffic = 5;
  a->acceleration = 4;
  a->deceleration = 3;
  a->climbRate = 3000;
  a->airborneTurnRate = 2;
  a->speedAdjusted = "fast";
  a->instruction = "line_up";
  a->arrivalOrDeparture = "departure";
  a->complaintMade = true;
  a->fuel = 7;
  a->cashBonus = 3;
  a->gate = 4;
  a->taxiSpeed = 65;
  a->shadow->visible = true;
  a->recycle();

  EXPECT_FALSE(a->active);
  EXPECT_DOUBLE_EQ(a->posX, 25 + 25 * 3);
  EXPECT_DOUBLE_EQ(a->posY, 1000);
  EXPECT_DOUBLE_EQ(a->pictureX(), 100);
  // Picture and ground position agree once parked: the lift of 500 x 0.05 = 25 px from the flight
  // is gone.
  EXPECT_DOUBLE_EQ(a->pictureY(), 1000);
  EXPECT_DOUBLE_EQ(a->shadow->x, 100);
  EXPECT_DOUBLE_EQ(a->shadow->y, 1000);
  EXPECT_FALSE(a->shadow->visible);
  EXPECT_FALSE(a->crashed);
  EXPECT_FALSE(a->givingWay);
  EXPECT_FALSE(a->rotated);
  EXPECT_EQ(a->stopForTraffic, -1);
  EXPECT_DOUBLE_EQ(a->acceleration, 0.2);
  EXPECT_DOUBLE_EQ(a->deceleration, 0.25);
  EXPECT_DOUBLE_EQ(a->climbRate, 1000);
  EXPECT_DOUBLE_EQ(a->airborneTurnRate, 1.2);
  EXPECT_EQ(a->speedAdjusted, "normal");
  EXPECT_EQ(a->instruction, "hold_short");
  EXPECT_EQ(a->arrivalOrDeparture, "arrival");
  EXPECT_FALSE(a->complaintMade);
  EXPECT_DOUBLE_EQ(a->fuel, 100);
  EXPECT_DOUBLE_EQ(a->cashBonus, 1500);
  // Kept for the next activation to overwrite.
  EXPECT_EQ(a->flightPlan, plan);
  EXPECT_EQ(a->gate, 4);
  EXPECT_DOUBLE_EQ(a->taxiSpeed, 65);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 120);
  // The picture is off the display until the next livery.
  EXPECT_EQ(a->body->parent(), nullptr);
  // Recycling does not call remove on the old plan. That happens when the next plan is assigned,
  // so the slot has to keep the pointer until then.
  EXPECT_EQ(plan->removes, 0);
}

TEST_F(Recycle, RemovesEveryLabelEvenTheEmergency) {
  a->showTextField(true, "EMERGENCY");
  a->recycle();
  EXPECT_FALSE(a->textfieldAdded);
  EXPECT_EQ(a->textfield, nullptr);
}

// The timer repeats every 100 ms and fires twice in 250 ms. Being tied to flightScope, it stops
// without anyone holding it. recycle then puts a living scope in place for the next flight and
// raises the flight number by one.
TEST_F(Recycle, EndsEverythingTheFlightStarted) {
  int fired = 0;
  auto timer = hp.scheduler().createTimer(a->flightScope(), 100, 0);
  timer->timer.connect([&] { ++fired; });
  timer->start();
  hp.advance(250);
  EXPECT_EQ(fired, 2);
  const auto before = a->flightNumber();
  a->recycle();
  hp.advance(1000);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(a->flightNumber(), before + 1);
  EXPECT_TRUE(a->flightScope().alive());
}

// The flight's scope hangs under the level's. Unlike recycle, ending the level leaves no new scope
// behind.
TEST_F(Recycle, TheLevelEndingEndsTheFlight) {
  int fired = 0;
  auto timer = hp.scheduler().createTimer(a->flightScope(), 100, 0);
  timer->timer.connect([&] { ++fired; });
  timer->start();
  levelScope.end();
  hp.advance(1000);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(a->flightScope().alive());
}

TEST_F(Recycle, StopsTheSprayAndRemovesTheLoadingBar) {
  a->toggleSpray("on");
  a->addLoadingAnimation();
  ASSERT_TRUE(a->oceanSprayOn);
  ASSERT_TRUE(a->loadingAnimationOn);
  // Kept here because recycle clears the aircraft's pointer, and the bar must also be shown to
  // have left the display.
  auto bar = a->loadingBar;
  EXPECT_EQ(bar->parent(), a.get());
  a->recycle();
  EXPECT_FALSE(a->oceanSprayOn);
  EXPECT_EQ(a->oceanSprayTimer, nullptr);
  EXPECT_FALSE(a->loadingAnimationOn);
  EXPECT_EQ(a->loadingBar, nullptr);
  EXPECT_EQ(bar->parent(), nullptr);
}

// At 600 ms a puff, sixty take 36 seconds. The timer then stops by itself, but oceanSprayOn
// remains set until toggleSpray("off"), so the flag does not prove that puffs are still coming.
TEST_F(Recycle, TheSprayPuffsSixtyTimesThenStaysMarkedUntilTurnedOff) {
  a->toggleSpray("on");
  auto timer = a->oceanSprayTimer;
  ASSERT_TRUE(timer);
  hp.advance(600 * 10);
  EXPECT_EQ(timer->currentCount(), 10);
  hp.advance(40000);
  EXPECT_EQ(timer->currentCount(), 60);
  EXPECT_FALSE(timer->running());
  EXPECT_TRUE(a->oceanSprayOn);
  a->toggleSpray("off");
  EXPECT_FALSE(a->oceanSprayOn);
  EXPECT_EQ(a->oceanSprayTimer, nullptr);
}

TEST_F(Recycle, ARecycledWreckStartsItsNextFlightClean) {
  fly(400, 300, 90, 90, 140, 140, 500);
  a->crash();
  auto wreck = a->body;
  hp.runFrames(5);  // past frame 2 of the explosion
  EXPECT_TRUE(a->exploding);
  EXPECT_TRUE(a->threeWayElibible);

  a->recycle();  // returned to the pool before the explosion ended (a route, a command)
  EXPECT_FALSE(a->exploding);
  EXPECT_FALSE(a->threeWayElibible);
  EXPECT_EQ(wreck->parent(), nullptr);
  EXPECT_FALSE(wreck->playing());

  // The next flight: nothing of the old wreck acts on it.
  a->active = true;
  a->setAircraftType(Livery::B737_red);
  fly(100, 100, 90, 180, 140, 140, 500);
  // Frames 2 and 50 are reached by hand on the old explosion. Were its handlers still connected,
  // frame 50 would return the new flight to the pool in mid-air.
  wreck->gotoAndStop(2);
  wreck->gotoAndStop(50);
  EXPECT_TRUE(a->active);
  EXPECT_FALSE(a->threeWayElibible);
  a->headingChange();
  EXPECT_NEAR(a->heading, 91.2, 1e-12);  // it turns again
}

// A crash starts on frame 1, so one frame shows 2, 47 more show 49 and the next reaches 50.
// flightEnded is emitted twice for such a flight, so a listener must cope with the repeat.
TEST_F(Recycle, TheExplosionReturnsTheWreckToThePoolAtItsFiftiethFrame) {
  fly(400, 300, 90, 90, 140, 140, 500);
  int ended = 0;
  a->flightEnded.connect([&](Aircraft&) { ++ended; });
  a->crash();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(a->exploding);
  EXPECT_FALSE(a->shadow->visible);
  EXPECT_EQ(a->body->asset().name, Aircraft::explosionAsset);
  // The explosion is the last child and so is drawn over the aircraft's other parts.
  EXPECT_EQ(a->getChildIndex(a->body.get()), static_cast<int>(a->numChildren()) - 1);
  EXPECT_FALSE(a->threeWayElibible);  // frame 1
  hp.runFrames(1);
  EXPECT_TRUE(a->threeWayElibible);  // frame 2
  hp.runFrames(47);
  EXPECT_TRUE(a->active);  // frame 49
  hp.runFrames(1);
  EXPECT_FALSE(a->active);
  EXPECT_FALSE(a->exploding);
  EXPECT_FALSE(a->threeWayElibible);
  EXPECT_EQ(ended, 2);  // the crash and the return to the pool
}

// A crash overrides the protection that the emergency label has against ordinary requests.
TEST_F(Recycle, CrashRemovesLabelAndNeedle) {
  a->showTextField(true, "EMERGENCY");
  a->showNeedle();
  ASSERT_TRUE(a->needlePresent);
  a->crash();
  EXPECT_FALSE(a->textfieldAdded);
  EXPECT_FALSE(a->needlePresent);
}

// Only a flight in play crashes, once: a parked slot stays parked (its next flight turns
// normally) and a second crash of a wreck does not start its explosion again.
TEST_F(Recycle, CrashOnAParkedSlotOrAWreckDoesNothing) {
  a->recycle();
  auto picture = a->body;
  a->crash();
  EXPECT_FALSE(a->exploding);
  EXPECT_EQ(a->body, picture);
  a->active = true;
  a->setAircraftType(Livery::B737_red);
  fly(100, 100, 90, 180, 140, 140, 500);
  // A wreck does not turn, so a normal step of 1.2 shows that the ignored crash left no exploding
  // flag behind.
  a->headingChange();
  EXPECT_NEAR(a->heading, 91.2, 1e-12);

  a->crash();
  auto wreck = a->body;
  hp.runFrames(10);
  a->crash();
  EXPECT_EQ(a->body, wreck);
  EXPECT_EQ(wreck->currentFrame(), 11);
  // Frame 11 plus 40 passes frame 50. An explosion restarted by the second crash would be only at
  // frame 41, with the slot still active.
  hp.runFrames(40);
  EXPECT_FALSE(a->active);  // the first explosion's end, on time
  EXPECT_FALSE(a->exploding);
}

// Sixty separate aircraft are set up, without a level, to give a value outside 1 to 3 many chances
// to appear.
TEST(AircraftVoice, EverySlotGetsAVoiceFromOneToThree) {
  platform::HeadlessPlatform hp;
  platform::Scope scope;
  for (int i = 0; i < 60; ++i) {
    auto a = std::make_shared<Aircraft>(hp.platform());
    a->init(nullptr, scope);
    EXPECT_GE(a->voice, 1);
    EXPECT_LE(a->voice, 3);
  }
}

}  // namespace
}  // namespace aircraft_test

// Challenge 5: the twenty departures placed at the start by their table, what they do on
// their own (the seven at the gates ask for taxi, the taxiing ones stop at their hold
// lines), the strip's count of rotations, the success at the twentieth and the time-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flightPlans/FlightPlan.h"
#include "game/levels/ChallengeFixture.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/InfoBarOverlay.h"
#include "levels/Challenge5.h"
#include "support/GameHarness.h"
#include "tools/CountdownTimer.h"
#include "tools/UserProfile.h"

namespace {

using challenge_test::alertTexts;
using challenge_test::startChallenge;

// Challenge 5's opening pool as it stands right after the start: route, phase, place,
// headings, speed, gate.
struct Expected {
  // The routeName() that the flight plan in the slot must report, compared as text.
  const char* route;
  const char* phase;
  // Speed is compared with both the actual and the assigned speed, so a row describes an aircraft
  // that is not accelerating. The two headings differ in slots 15 and 16 only.
  double x, y, heading, headingAssigned, speed;
  int gate;
};
// A row's index is its pool slot, so the order matters. The tests rely on three blocks: slots 0 to
// 6 load at the gates, 7 to 16 taxi out and 17 to 19 are past their hold lines. Moving a row
// between blocks breaks the slot ranges used below.
const Expected table[Challenge5::rushSize] = {
    {"Apron1_departure", "loading", 551, 182, 60, 60, 0, 1},
    {"Apron1_departure", "loading", 566, 208, 60, 60, 0, 2},
    {"Apron1_departure", "loading", 582, 235, 60, 60, 0, 3},
    {"Apron2_departure", "loading", 385, 408, 180, 180, 0, 4},
    {"Apron3_departure", "loading", 413, 388, 180, 180, 0, 5},
    {"Apron3_departure", "loading", 452, 388, 180, 180, 0, 6},
    {"Apron3_departure", "loading", 480, 408, 180, 180, 0, 7},
    {"Apron2_departure", "taxi_out", 354, 386, 270, 270, 40, 4},
    {"Apron3_departure", "taxi_out", 485, 348, 90, 90, 40, 4},
    {"Apron3_departure", "taxi_out", 499, 371, 150, 150, 40, 4},
    {"Apron1_departure", "taxi_out", 562, 271, 150, 150, 40, 99},
    {"Apron1_departure", "taxi_out", 547, 248, 150, 150, 40, 99},
    {"Apron1_departure", "taxi_out", 535, 225, 150, 150, 40, 99},
    {"Apron1_departure", "taxi_out", 521, 202, 150, 150, 40, 99},
    {"Apron1_departure", "taxi_out", 508, 179, 150, 150, 40, 99},
    {"Apron3_departure", "taxi_out", 470, 348, 20, 150, 40, 4},
    {"Apron1_departure", "taxi_out", 520, 170, 300, 150, 40, 99},
    {"Runway_03_departure", "past_hold_line", 317, 379, 30, 30, 0, 99},
    {"Runway_27_departure", "past_hold_line", 566, 306, 270, 270, 0, 99},
    {"Runway_33_departure", "past_hold_line", 543, 378, 330, 330, 0, 99},
};

TEST(DepartureRush, TheTwentyStandAsTheirTableSaysAndNothingIsAirborne) {
  GameHarness h;
  auto level = startChallenge<Challenge5>(h, "challenge5");
  ASSERT_TRUE(level);
  for (int slot = 0; slot < Challenge5::rushSize; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const Expected& e = table[slot];
    const Aircraft& a = *level->pool.aircraft[slot];
    ASSERT_TRUE(a.active);
    ASSERT_TRUE(a.flightPlan);
    EXPECT_EQ(a.flightPlan->routeName(), e.route);
    EXPECT_EQ(a.flightPhase, e.phase);
    EXPECT_DOUBLE_EQ(a.posX, e.x);
    EXPECT_DOUBLE_EQ(a.posY, e.y);
    EXPECT_DOUBLE_EQ(a.headingAssigned, e.headingAssigned);
    // Equal headings in a row mean no turn is under way and the match must be exact. The other two
    // rows turn from 20 and 300 toward 150. Less than 15 degrees from either start cannot cross 0
    // or 360, so a plain difference is enough.
    if (e.heading == e.headingAssigned)
      EXPECT_DOUBLE_EQ(a.heading, e.heading);
    else  // slots 15 and 16 have begun their turn toward the assigned heading
      EXPECT_LT(std::fabs(a.heading - e.heading), 15);
    EXPECT_DOUBLE_EQ(a.speed, e.speed);
    EXPECT_DOUBLE_EQ(a.speedAssigned, e.speed);
    EXPECT_DOUBLE_EQ(a.altitude, 0);
    EXPECT_EQ(a.gate, e.gate);
    ASSERT_TRUE(a.body);
    EXPECT_TRUE(a.body->visible) << "shown from the start";
    // Matches the seven loading rows at the head of the table; a loading bar must exist for these
    // and for no other slot.
    const bool atGate = slot < 7;
    EXPECT_EQ(static_cast<bool>(a.loadingBar), atGate);
    if (atGate) {
      // Loading is already complete although the phase still reads "loading"; the next test sees
      // these aircraft ask for taxi within 150 ms.
      EXPECT_EQ(a.loadingBar->currentFrame(), a.loadingBar->totalFrames()) << "the bar is full";
      EXPECT_FALSE(a.loadingBar->playing());
    } else {
      EXPECT_EQ(a.arrivalOrDeparture, "departure");
      EXPECT_EQ(a.type, &AircraftType::B747);
    }
    // The three aircraft already past their hold lines start with the line-up instruction, and the
    // other seventeen must stop short.
    EXPECT_EQ(a.instruction, slot >= 17 ? "line_up" : "hold_short");
  }
  EXPECT_FALSE(level->pool.aircraft[20]->active) << "slot 20 is the first free one";
  EXPECT_EQ(level->pool.firstFree(), level->pool.aircraft[20]);
  // The gate numbers the aircraft carry do not occupy the gates: 1 to 7 all count as free even
  // with seven aircraft loading.
  for (int gate = 1; gate <= 7; ++gate) EXPECT_FALSE(*level->ground.gateTaken(gate)) << "gate " << gate;
  EXPECT_EQ(level->strip()->value->text, "20");
}

TEST(DepartureRush, TheSevenAtTheGatesAskForTaxiAndTheTaxiingOnesWaitAtTheirHoldLines) {
  GameHarness h;
  auto level = startChallenge<Challenge5>(h, "challenge5");
  ASSERT_TRUE(level);
  h.advance(150);
  // Proves that the requests come during the frozen start itself and do not wait for it to end.
  ASSERT_TRUE(level->inFrozenStart());
  for (int slot = 0; slot < 7; ++slot) {
    EXPECT_EQ(level->pool.aircraft[slot]->flightPhase, "request_taxi") << "slot " << slot;
    EXPECT_EQ(level->pool.aircraft[slot]->arrivalOrDeparture, "departure");
  }
  level->primaryAircraft_timer->stop();
  h.advance(60000);
  // The first of each lane stops at its hold line; the rest queue behind it.
  const struct {
    int slot;
    double x, y;
  } first[] = {{7, 341, 384}, {10, 568, 283}};
  // Slot 7 starts at (354, 386) and comes to rest near (341, 384); slot 10 goes from (562, 271) to
  // about (568, 283). The place has a tolerance of 10, but the speed must be exactly zero.
  for (const auto& f : first) {
    const Aircraft& a = *level->pool.aircraft[f.slot];
    EXPECT_NEAR(a.posX, f.x, 10) << "slot " << f.slot;
    EXPECT_NEAR(a.posY, f.y, 10) << "slot " << f.slot;
    EXPECT_DOUBLE_EQ(a.speed, 0);
  }
  // The queue's resting places are not tabulated. Two snapshots five seconds apart must agree
  // exactly instead, which also catches an aircraft that is still creeping forward.
  double x[Challenge5::rushSize], y[Challenge5::rushSize];
  for (int slot = 7; slot < 17; ++slot) {
    x[slot] = level->pool.aircraft[slot]->posX;
    y[slot] = level->pool.aircraft[slot]->posY;
  }
  h.advance(5000);
  for (int slot = 7; slot < 17; ++slot) {
    const Aircraft& a = *level->pool.aircraft[slot];
    EXPECT_EQ(a.flightPhase, "taxi_out") << "slot " << slot;
    EXPECT_DOUBLE_EQ(a.posX, x[slot]) << "slot " << slot << " waits";
    EXPECT_DOUBLE_EQ(a.posY, y[slot]) << "slot " << slot << " waits";
  }
  for (int slot = 17; slot < 20; ++slot)
    EXPECT_EQ(level->pool.aircraft[slot]->flightPhase, "past_hold_line") << "slot " << slot;
  EXPECT_EQ(level->strip()->value->text, "20");
  EXPECT_EQ(level->book.crashes, 0);
}

TEST(DepartureRush, ARotationLowersTheCountAndTheTwentiethWins) {
  GameHarness h;
  auto level = startChallenge<Challenge5>(h, "challenge5");
  ASSERT_TRUE(level);
  level->primaryAircraft_timer->stop();
  h.advance(5000);
  level->pool.aircraft[18]->cleared_for_takeoff();  // lined up on runway 27
  // Steps one frame at a time so that the checks below see the very frame in which the count
  // drops. The limit of 1440 frames turns a takeoff that never counts into a failed expectation
  // instead of an endless loop.
  for (int f = 0; f < 24 * 60 && level->departureCount == 20; ++f) h.frames(1);
  EXPECT_EQ(level->departureCount, 19);
  EXPECT_EQ(level->strip()->value->text, "19");
  EXPECT_EQ(level->book.departures, 1);
  EXPECT_EQ(level->pool.aircraft[18]->flightPhase, "climbout");
  // One real takeoff has brought the count to 19. Calling the counter directly 18 times leaves 1,
  // where no alert may be open yet; the next call reaches 0 and wins.
  for (int n = 0; n < 18; ++n) level->departureCounter();
  EXPECT_TRUE(alertTexts(h).empty());
  level->departureCounter();
  EXPECT_EQ(level->strip()->value->text, "0");
  // An assertion, because the text is read by index next and an empty list must end the test
  // first.
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0],
            "Terrific work!  You successfully flushed 20 departures in less than 3 minutes.");
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge5"));
  EXPECT_EQ(level->countdown()->state(), CountdownTimer::State::Paused) << "it never reaches time-up";
  // 200 s is longer than the whole countdown, so a clock still running would add a second alert
  // here.
  h.advance(200000);
  EXPECT_EQ(alertTexts(h).size(), 1u);
}

TEST(DepartureRush, TimeUpTellsHowManyDeparted) {
  // A fresh harness for each value keeps alerts and the profile's challenge flag from carrying
  // over into the next round.
  for (int moved : {0, 7}) {
    GameHarness h;
    auto level = startChallenge<Challenge5>(h, "challenge5");
    ASSERT_TRUE(level);
    level->primaryAircraft_timer->stop();
    h.advance(5000);
    for (int n = 0; n < moved; ++n) level->departureCounter();
    // With the 5 s above, this reaches 183.9 s after the start with no alert; the 200 ms that
    // follow take it to 184.1 s. The time-up must therefore fall between those two moments.
    h.advance(178900);
    EXPECT_TRUE(alertTexts(h).empty());
    h.advance(200);
    ASSERT_EQ(alertTexts(h).size(), 1u);
    EXPECT_EQ(alertTexts(h)[0], "Time's up! You moved " + std::to_string(moved) + " departures.  Try again?");
    EXPECT_FALSE(h.main().currentProfile.challenge("challenge5"));
    // Time-up does not reset the strip: after 7 departures it still reads 13.
    EXPECT_EQ(level->strip()->value->text, std::to_string(20 - moved)) << "the count stays";
  }
}

}  // namespace

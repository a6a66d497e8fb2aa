// The goals of challenges 2 and 3 (the clock), 4 (25 aircraft at once) and 11 (50
// movements at double speed): their strip values, successes and failures in play.
#include <gtest/gtest.h>

#include <string>

#include "flightPlans/RouteRegistry.h"
#include "game/levels/ChallengeFixture.h"
#include "general/Aircraft.h"
#include "general/InfoBar.h"
#include "general/InfoBarOverlay.h"
#include "general/Livery.h"
#include "levels/Challenge11.h"
#include "levels/Challenge2.h"
#include "levels/Challenge3.h"
#include "levels/Challenge4.h"
#include "popups/Alert.h"
#include "support/GameHarness.h"
#include "tools/CountdownTimer.h"
#include "tools/UserProfile.h"

namespace {

using challenge_test::alertTexts;
using challenge_test::fly;
using challenge_test::startChallenge;

// Every aircraft still on its approach goes into a holding pattern.
void holdEveryArrival(Level& level) {
  // One sweep over the whole pool: it skips slots not in play and aircraft in other phases. An
  // arrival that enters after the call is not held, so a caller has to stop new traffic as well.
  for (const auto& a : level.pool.aircraft)
    if (a->active && (a->flightPhase == "inbound" || a->flightPhase == "final_approach")) a->hold();
}

TEST(ClockChallenges, ChallengeTwoIsWonWhenItsCountdownEndsAfterFiveMinutesOfPlay) {
  GameHarness h;
  auto level = startChallenge<Challenge2>(h, "challenge2");
  ASSERT_TRUE(level);
  level->primaryAircraft_timer->stop();  // two arrivals only, so nothing collides
  h.advance(5000);                       // the frozen start: the countdown starts with play
  CountdownTimer* countdown = level->countdown();
  ASSERT_TRUE(countdown);
  // Taken when the frozen start is over, so the difference checked below is play time alone.
  const double created = h.services().scheduler.now();
  // 298.9 s is 100 ms short of the win and the next 200 ms cross it, which pins the win to a
  // window between 298.9 and 299.1 s.
  h.advance(298900);
  EXPECT_TRUE(alertTexts(h).empty());
  EXPECT_EQ(countdown->time_txt->text, "00:01");
  h.advance(200);
  ASSERT_EQ(alertTexts(h).size(), 1u) << "won 299 s of play after the countdown started";
  EXPECT_EQ(alertTexts(h)[0],
            "Congratulations!  Not many controllers can ride that bull for 5 straight "
            "minutes.  You are a machine!");
  EXPECT_NEAR(h.services().scheduler.now() - created, 299100, 1);
  // The text at the end has a single minute digit, unlike the two digits shown while the countdown
  // runs.
  EXPECT_EQ(countdown->time_txt->text, "0:00");
  EXPECT_EQ(level->strip()->value->text, "") << "its value is never written";
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge2"));
}

// Splits the play time around a pause longer than what is left to win: 100 s before it and 198 s
// after it make 298 s, one second short. If the 120 s pause counted, the total would be 418 s and
// the alert would already be up.
TEST(ClockChallenges, ChallengeTwosCountdownCountsOnlyTimeInPlay) {
  GameHarness h;
  auto level = startChallenge<Challenge2>(h, "challenge2");
  ASSERT_TRUE(level);
  level->primaryAircraft_timer->stop();
  h.advance(5000 + 100000);
  level->bar.infoBar->pauseButton_clicked();  // the player's pause
  // The harness clock runs on through the pause; only the level stands still.
  h.advance(120000);
  level->bar.infoBar->pauseButton_clicked();
  h.advance(198000);
  EXPECT_TRUE(alertTexts(h).empty()) << "the paused two minutes do not count";
  // Brings play to 300 s, past the win at 299 s.
  h.advance(2000);
  EXPECT_EQ(alertTexts(h).size(), 1u);
}

TEST(ClockChallenges, ChallengeThreeCountsItsPrimaryArrivalsAndFailsAtATouchdown) {
  GameHarness h;
  auto level = startChallenge<Challenge3>(h, "challenge3");
  ASSERT_TRUE(level);
  h.advance(11000);
  EXPECT_EQ(level->strip()->value->text, "0") << "two aircraft in the air, no primary arrival yet";
  h.advance(4000);  // the first primary arrival, 14 s after the start
  EXPECT_EQ(level->strip()->value->text, "1");
  // Left on their approaches, the first arrivals touch down on their runways.
  for (int s = 0; s < 120 && alertTexts(h).empty(); ++s) h.advance(1000);
  // The loop also ends when its 120 s run out, so this tells a touchdown from a timeout and guards
  // the index below.
  ASSERT_FALSE(alertTexts(h).empty());
  EXPECT_EQ(alertTexts(h)[0], "\nWhoops!  You allowed an aircraft to land at a closed airfield. Try again?");
  EXPECT_TRUE(level->paused);
  // A countdown still running behind the alert could reach its end and turn the failure into a
  // win.
  EXPECT_EQ(level->countdown()->state(), CountdownTimer::State::Paused);
  EXPECT_FALSE(h.main().currentProfile.challenge("challenge3"));
  // A copy of the text, so the comparison after the extra minute is against the old value.
  const std::string count = level->strip()->value->text;
  h.advance(60000);
  EXPECT_EQ(level->strip()->value->text, count) << "no tick counts behind the alert";
}

TEST(ClockChallenges, ChallengeThreeIsWonWhenNothingLandsForThreeMinutesOfPlay) {
  GameHarness h;
  auto level = startChallenge<Challenge3>(h, "challenge3");
  ASSERT_TRUE(level);
  // The hold below is given once, so a primary arrival entering later would fly on and could land,
  // failing the challenge.
  level->primaryAircraft_timer->stop();
  h.advance(10000);
  holdEveryArrival(*level);  // the two first arrivals circle instead of landing
  // The win lies between 178.9 and 179.1 s after the first 10 s: three minutes less one second,
  // the same one-second offset as in challenge 2.
  h.advance(178900);
  EXPECT_TRUE(alertTexts(h).empty());
  h.advance(200);
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0],
            "Now THAT'S a lot of holding airplanes.  A lot of grumpy passengers, I'll bet.  "
            "Hah!  Great job on this one!");
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge3"));
}

TEST(PlanesOnScreen, ChallengeFourIsWonAtTheFirstTickWithSlotTwentyFourInUse) {
  GameHarness h;
  auto level = startChallenge<Challenge4>(h, "challenge4");
  ASSERT_TRUE(level);
  h.advance(9900);
  EXPECT_EQ(level->strip()->value->text, "0") << "until the first tick after the frozen start";
  h.advance(100);  // the frozen start ends, and that instant's tick counts
  EXPECT_EQ(level->strip()->value->text, "2");
  h.advance(12000);  // the first primary arrival
  EXPECT_EQ(level->strip()->value->text, "3");
  // Slots 3 to 23 in play count nothing (the strip counts arrivals that entered).
  for (int slot = 3; slot < 24; ++slot)
    ASSERT_TRUE(
        fly(*level, slot, "Hold", 150 + 120 * (slot % 6), 150 + 100 * (slot / 6), 90, 1000 + 100 * slot));
  // Gives one tick the chance to see slots 0 to 23 in use, the last count that must not win.
  h.advance(1000);
  EXPECT_TRUE(alertTexts(h).empty()) << "24 aircraft at once are not enough: "
                                     << (alertTexts(h).empty() ? "" : alertTexts(h)[0]);
  // Slots count from 0, so slot 24 holds the 25th aircraft. Its y of 600 is 150 px below the
  // lowest row of the grid above, which ends at 450, so it does not start in contact with another
  // aircraft.
  ASSERT_TRUE(fly(*level, 24, "Hold", 500, 600, 90, 4000));
  h.advance(1000);
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0],
            "\nNice job!  You successfully accumulated 25 airplanes on the screen at once.");
  // Aircraft placed by hand never raise this counter, so the win has to come from the slot in use
  // and not from the number on the strip.
  EXPECT_EQ(level->strip()->value->text, std::to_string(level->challenge_aircraftCounter));
  EXPECT_LT(level->challenge_aircraftCounter, 25) << "the strip may read less than 25 at the success";
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge4"));
  h.advance(10000);
  EXPECT_EQ(alertTexts(h).size(), 1u) << "every later tick is lost: one success alert";
}

TEST(PlanesOnScreen, ChallengeFourFailsFourSecondsAfterItsFirstCollision) {
  GameHarness h;
  auto level = startChallenge<Challenge4>(h, "challenge4");
  ASSERT_TRUE(level);
  // Half a second past the tick at 10 s, so the 1000 ms step further down crosses just one tick,
  // the one at 11 s.
  h.advance(10500);
  // Two aircraft flown into each other.
  ASSERT_TRUE(fly(*level, 5, "Vectors", 500, 400, 90, 3000));
  // Placed 10 px from the first at the same altitude and facing it, so the pair touches at once
  // and two frames are enough to book the crash.
  ASSERT_TRUE(fly(*level, 6, "Vectors", 510, 400, 270, 3000));
  h.frames(2);
  ASSERT_EQ(level->book.crashes, 1);
  h.advance(1000);  // the tick that sees it
  ASSERT_TRUE(level->gameOverPauseTimer);
  // Read about half a second after the tick that armed the timer, so the wait measured from here
  // comes out shorter than 4 s; the tolerance of 1000 ms below allows for that.
  const double armed = h.services().scheduler.now();
  // Booked by hand while the timer is pending: the ticks that follow see a higher crash count and
  // must neither restart the wait nor add an alert.
  level->book.crashes = 2;  // a second collision
  while (alertTexts(h).empty() && h.services().scheduler.now() - armed < 6000) h.frames(1);
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0],
            "Hey, it's a finite amount of airspace.  There are only so many places you can "
            "store airplanes.  Try again?");
  EXPECT_NEAR(h.services().scheduler.now() - armed, 4000, 1000);
  h.advance(10000);
  EXPECT_EQ(alertTexts(h).size(), 1u) << "no second timer";
  EXPECT_FALSE(h.main().currentProfile.challenge("challenge4"));
}

TEST(DoubleSpeed, ChallengeElevenFliesAtDoubleSpeedAndIsWonAtFiftyMovements) {
  GameHarness h;
  auto level = startChallenge<Challenge11>(h, "challenge11");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->ffwd, 2);
  EXPECT_EQ(level->airport(), 1);
  auto first = level->pool.aircraft[0];
  ASSERT_TRUE(first->active);
  // Sets a known type, so the expected speed does not depend on the one the level gave this
  // aircraft.
  first->setAircraftType(Livery::B737_red);
  EXPECT_DOUBLE_EQ(first->arrivalSpeed, 280) << "the type's speeds doubled (140 at normal speed)";
  EXPECT_DOUBLE_EQ(level->primaryAircraftSpacing, 8000);
  h.advance(2000);
  EXPECT_FALSE(level->paused) << "a frozen start of 2000 ms";
  // Movements are written straight into the book: 30 + 19 = 49 stays one short, and the 20th
  // departure makes 50. The strip shows the sum, refreshed by the next tick.
  level->book.arrivals = 30;
  level->book.departures = 19;
  h.advance(1000);
  EXPECT_EQ(level->strip()->value->text, "49");
  EXPECT_TRUE(alertTexts(h).empty());
  level->book.departures = 20;
  h.advance(1000);
  EXPECT_EQ(level->strip()->value->text, "50");
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0], "\nFifty planes moved!  Nice work!");
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge11"));
  // Closing the alert must leave the recorded win in the profile.
  level->dialogs.alert->okay();
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge11"));
}

TEST(DoubleSpeed, ChallengeElevenFailsWithItsOwnTextAfterACrash) {
  GameHarness h;
  auto level = startChallenge<Challenge11>(h, "challenge11");
  ASSERT_TRUE(level);
  h.advance(3000);
  level->book.crashes = 1;
  // Leaves up to a second for a tick to see the crash, and then room for a delay of four seconds
  // like that of challenge 4.
  h.advance(5500);
  ASSERT_EQ(alertTexts(h).size(), 1u);
  EXPECT_EQ(alertTexts(h)[0], "Hey, that's what happens when everybody is in a rush!");
}

}  // namespace

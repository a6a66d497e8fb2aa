// The challenge frame: each challenge's row as the player meets it (airport, spacing, strip,
// frozen start, countdown), the frozen start, the one-crash rule, the success with its flag
// written to disk at once, the pause that holds the countdown, and the two mends: nothing
// resumes a countdown behind a result alert, and the device's pause during the frozen start
// holds play until the app is active again.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/ChallengeFixture.h"
#include "general/Aircraft.h"
#include "general/Challenges.h"
#include "general/InfoBar.h"
#include "general/InfoBarOverlay.h"
#include "levels/ChallengeShift.h"
#include "popups/Alert.h"
#include "popups/Alert_quit.h"
#include "support/GameHarness.h"
#include "tools/CountdownTimer.h"
#include "tools/UserProfile.h"

namespace {

using challenge_test::startChallenge;

struct RowCase {
  const char* key;
  int airport;
  double baseSpacing;
  double frozenMs;
  const char* caption;
  const char* value;
  int countdownSeconds;  // 0: none
  int popups;
  bool crashRule;
};

const RowCase kRows[] = {
    {"challenge1", 3, 16000, 10000, "PLANES LANDED IN LAST 30 SECONDS:", "0", 0, 3, true},
    {"challenge2", 3, 10000, 5000, "LAST 5 MINUTES WITH NO CRASHES!", "", 300, 1, true},
    {"challenge3", 3, 14000, 10000, "NUMBER OF WAITING AIRCRAFT:", "0", 180, 3, true},
    {"challenge4", 3, 12000, 10000, "TOTAL PLANES ON THE SCREEN", "0", 0, 3, true},
    {"challenge5", 3, 15000, 5000, "PLANES WAITING TO DEPART:", "20", 180, 1, true},
    {"challenge6", 3, 6000, 5000, "ARRIVALS WAITING TO LAND:", "15", 0, 1, true},
    {"challenge7", 3, 15000, 5000, "            TARGETS REMAINING:", "10", 60, 1, true},
    {"challenge8", 3, 12000, 8000, "CRASHES IN LAST 30 SECONDS:", "0", 0, 2, false},
    {"challenge9", 3, 12000, 8000, "CRASHES IN LAST 5 MINUTES:", "0", 0, 2, false},
    {"challenge11", 1, 8000, 2000, "TOTAL PLANES MOVED:", "0", 0, 1, true},
    {"challenge12", 1, 5000, 2000, "TOTAL PLANES CRASHED:", "0", 0, 1, false},
};

TEST(ChallengeFrame, EachChallengeStartsFromItsRow) {
  for (const RowCase& c : kRows) {
    GameHarness h;
    auto level = startChallenge(h, c.key);
    ASSERT_TRUE(level) << c.key;
    EXPECT_EQ(level->airport(), c.airport) << c.key;
    EXPECT_EQ(h.main().level, c.airport) << c.key;
    EXPECT_TRUE(h.main().isChallenge) << c.key;
    EXPECT_TRUE(h.main().tutorialSeen.skip) << c.key;
    EXPECT_DOUBLE_EQ(level->primaryAircraftSpacing, c.baseSpacing) << c.key << " at intensity 5";
    EXPECT_EQ(level->row().crashRule, c.crashRule) << c.key;
    EXPECT_EQ(level->ffwd, c.key == std::string("challenge11") ? 2 : 1) << c.key;
    InfoBarOverlay* strip = level->strip();
    ASSERT_TRUE(strip) << c.key;
    EXPECT_EQ(strip->x, 0);
    EXPECT_EQ(strip->y, 768);
    EXPECT_FALSE(strip->mouseEnabled || strip->mouseChildren) << c.key;
    EXPECT_EQ(strip->label->text, c.caption) << c.key;
    EXPECT_EQ(strip->value->text, c.value) << c.key;
    EXPECT_EQ(static_cast<int>(level->dialogs.popupQueue.size()) + (level->dialogs.popupActive ? 1 : 0),
              c.popups)
        << c.key;
    // Frozen until the row's length has passed, then running; the countdown starts with play.
    EXPECT_TRUE(level->paused) << c.key;
    h.advance(c.frozenMs - 1);
    EXPECT_TRUE(level->paused) << c.key;
    EXPECT_FALSE(strip->countdownTimer) << c.key;
    h.advance(1);
    EXPECT_FALSE(level->paused) << c.key;
    if (c.countdownSeconds) {
      ASSERT_TRUE(strip->countdownTimer) << c.key;
      EXPECT_DOUBLE_EQ(strip->countdownTimer->numSeconds, c.countdownSeconds * 1000.0) << c.key;
    } else {
      EXPECT_FALSE(strip->countdownTimer) << c.key;
    }
  }
}

TEST(ChallengeFrame, AirportThreesProgressStateChoosesCoversAndSpecialTraffic) {
  struct Case {
    double state;
    bool floatPlanes, helicopters;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true},
                        Case{-1, false, false}, Case{3, false, false}, Case{4, false, false}}) {
    GameHarness h;
    auto level = startChallenge(h, "challenge2", c.state);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->ground.facilityOpen(1), c.floatPlanes) << c.state;
    EXPECT_EQ(level->ground.facilityOpen(2), c.helicopters) << c.state;
    EXPECT_DOUBLE_EQ(level->specialActivity1Spacing, 150000);
    EXPECT_DOUBLE_EQ(level->specialActivity2Spacing, 210000);
  }
}

TEST(ChallengeFrame, DuringTheFrozenStartNothingMovesAndThePauseButtonDoesNothing) {
  GameHarness h;
  auto level = startChallenge(h, "challenge4");
  ASSERT_TRUE(level);
  auto first = level->pool.aircraft[0];
  ASSERT_TRUE(first->active);
  const double x = first->posX, y = first->posY;
  level->bar.infoBar->pauseButton_clicked();
  h.advance(9000);
  EXPECT_EQ(first->posX, x);
  EXPECT_EQ(first->posY, y);
  EXPECT_EQ(level->bar.infoBar->pauseButton->currentFrame(), 1)
      << "the pause button keeps its running picture";
  EXPECT_EQ(level->strip()->value->text, "0") << "the ticks of the frozen start are lost";
  h.advance(2000);
  EXPECT_FALSE(level->paused);
  EXPECT_NE(first->posX, x);
  EXPECT_EQ(level->strip()->value->text, "2") << "the first tick after it counts the two first arrivals";
}

TEST(ChallengeFrame, PlayInAQuitDialogOpenedDuringTheFrozenStartStartsPlayAtOnce) {
  GameHarness h;
  auto level = startChallenge(h, "challenge3");
  ASSERT_TRUE(level);
  h.advance(1000);
  level->dialogs.openAlert_quit();
  ASSERT_TRUE(level->dialogs.alert_quit);
  level->dialogs.alert_quit->play();
  EXPECT_FALSE(level->paused);
  h.advance(10000);  // the frozen start's end changes nothing more
  EXPECT_FALSE(level->paused);
}

TEST(ChallengeFrame, TheCrashRuleFailsFourSecondsAfterTheTickThatSawTheCrashOnce) {
  GameHarness h;
  auto level = startChallenge(h, "challenge4");
  ASSERT_TRUE(level);
  h.advance(10000);
  level->book.crashes = 2;  // two crashes within one second
  h.advance(1000);
  ASSERT_TRUE(level->gameOverPauseTimer) << "armed by the tick";
  auto timer = level->gameOverPauseTimer;
  h.advance(2000);
  level->book.crashes = 3;  // a later crash starts no second timer
  h.advance(1000);
  EXPECT_EQ(level->gameOverPauseTimer, timer);
  EXPECT_FALSE(level->dialogs.alert) << "play goes on meanwhile";
  EXPECT_FALSE(level->paused);
  h.advance(1000);
  ASSERT_TRUE(level->dialogs.alert);
  EXPECT_TRUE(level->paused);
  EXPECT_FALSE(level->gameOverPauseTimer);
  h.advance(20000);
  EXPECT_EQ(h.findAll<Alert>().size(), 1u) << "one failure alert";
  EXPECT_FALSE(h.main().currentProfile.challenge("challenge4"));
  level->dialogs.alert->okay();
  EXPECT_TRUE(h.screen<Challenges>()) << "the OK leads to the challenges menu";
}

TEST(ChallengeFrame, ASuccessWritesItsFlagToDiskAtOnceAndTheCrashAlertMayOpenOverIt) {
  GameHarness h;
  auto level = startChallenge(h, "challenge2");
  ASSERT_TRUE(level);
  level->primaryAircraft_timer->stop();  // the two first arrivals only: no crash of their own
  h.advance(301000);
  level->book.crashes = 1;  // seen by the next tick, 2 s before the countdown ends
  h.advance(6000);
  auto alerts = h.findAll<Alert>();
  ASSERT_EQ(alerts.size(), 2u) << "the success, then the failure over it";
  auto disk = h.storeOnDisk();
  ASSERT_TRUE(disk);
  auto stored = UserProfile::of(disk->get("savedProfileArray").asList()->items[0].asRecord());
  EXPECT_TRUE(stored.challenge("challenge2")) << "flushed at once";
  EXPECT_TRUE(h.main().currentProfile.challenge("challenge2"));
  for (const char* other : {"challenge1a", "challenge3", "challenge4", "challenge11"})
    EXPECT_FALSE(stored.challenge(other)) << other;
}

TEST(ChallengeFrame, ThePauseOfACountdownChallengeHoldsItsCountdown) {
  GameHarness h;
  auto level = startChallenge(h, "challenge2");
  ASSERT_TRUE(level);
  h.advance(10000);
  CountdownTimer* countdown = level->countdown();
  ASSERT_TRUE(countdown);
  level->bar.infoBar->pauseButton_clicked();
  EXPECT_EQ(countdown->state(), CountdownTimer::State::Paused);
  const std::string shown = countdown->time_txt->text;
  h.advance(60000);
  EXPECT_EQ(countdown->time_txt->text, shown);
  level->bar.infoBar->pauseButton_clicked();
  EXPECT_EQ(countdown->state(), CountdownTimer::State::Running);
  h.advance(1000);
  EXPECT_NE(countdown->time_txt->text, shown);
}

// Mend: a quit dialog open when the crash rule's alert opens; its play button must not let
// the countdown run on behind the failure, which would report a success later.
TEST(ChallengeFrame, NothingResumesTheCountdownBehindAResultAlert) {
  GameHarness h;
  auto level = startChallenge(h, "challenge2");
  ASSERT_TRUE(level);
  h.advance(20000);
  level->book.crashes = 1;
  h.advance(1000);  // the tick arms the result timer
  level->dialogs.openAlert_quit();
  h.advance(4000);  // the failure opens over the dialog
  ASSERT_TRUE(level->dialogs.shiftResultShown);
  level->dialogs.alert_quit->play();
  EXPECT_TRUE(level->paused);
  EXPECT_EQ(level->countdown()->state(), CountdownTimer::State::Paused);
  h.advance(400000);
  EXPECT_EQ(h.findAll<Alert>().size(), 1u) << "no success behind the failure";
  EXPECT_FALSE(h.main().currentProfile.challenge("challenge2"));
}

// Mend: the frozen start's end does nothing once a result alert is open.
TEST(ChallengeFrame, TheFrozenStartsEndLeavesAResultAlertPaused) {
  GameHarness h;
  auto level = startChallenge(h, "challenge3");
  ASSERT_TRUE(level);
  level->dialogs.openAlert_quit();
  level->dialogs.alert_quit->play();  // play starts during the frozen start
  ASSERT_FALSE(level->paused);
  level->fail("\nYou allowed an aircraft to leave your airspace. Try this again?");
  h.advance(12000);
  EXPECT_TRUE(level->paused);
  ASSERT_TRUE(level->countdown());
  EXPECT_EQ(level->countdown()->time_txt->text, "03:00") << "the countdown made behind the alert waits";
  h.advance(200000);
  EXPECT_FALSE(h.main().currentProfile.challenge("challenge3")) << "no success behind the failure";
}

// Mend: the app sent to the background during the frozen start stays paused until it is
// active again, the countdown with it.
TEST(ChallengeFrame, TheDevicesPauseDuringTheFrozenStartHoldsPlayUntilTheAppIsBack) {
  GameHarness h({.device = true});
  auto level = startChallenge(h, "challenge2");
  ASSERT_TRUE(level);
  auto first = level->pool.aircraft[0];
  h.advance(2000);
  h.headless().lifecycle().deactivated.emit();
  h.advance(60000);
  EXPECT_TRUE(level->paused) << "play does not start in the background";
  const double x = first->posX;
  CountdownTimer* countdown = level->countdown();
  ASSERT_TRUE(countdown);
  EXPECT_EQ(countdown->time_txt->text, "05:00");
  h.headless().lifecycle().activated.emit();
  EXPECT_FALSE(level->paused);
  h.advance(2000);
  EXPECT_NE(first->posX, x);
  EXPECT_EQ(countdown->time_txt->text, "04:58");

  // Back in the background during the frozen start and active again before its end: the
  // frozen start ends as usual.
  GameHarness h2({.device = true});
  auto other = startChallenge(h2, "challenge2");
  h2.advance(1000);
  h2.headless().lifecycle().deactivated.emit();
  h2.headless().lifecycle().activated.emit();
  h2.advance(4000);
  EXPECT_FALSE(other->paused);
}

}  // namespace

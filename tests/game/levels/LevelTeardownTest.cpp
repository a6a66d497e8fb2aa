/*
 * Checks that closing a level ends all it had running and hands over to the next screen. A close
 * stops the timers, empties the pool, removes the bar, radars, panel and popups, and offers the
 * salary as a best score; a repeated close has no further effect. Later tests close from inside a
 * dialog's own handler and use weak pointers to see that the level is really released.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "general/AircraftInfo.h"
#include "general/InfoBar.h"
#include "general/ShowProfile.h"
#include "levels/Challenge3.h"
#include "levels/Level1.h"
#include "popups/Alert.h"
#include "popups/Alert_quit.h"
#include "popups/Popup.h"
#include "radar/Radar.h"

using namespace level_test;

TEST_F(LevelFixture, CloseRemovesThePoolBarRadarAndInfoBoxAndStopsEverything) {
  auto l = startLevel();
  auto a = fly(*l, 2, 300, 300, 0, 100);
  l->openPanel(*a);
  int fired = 0;
  l->startTimer(500, 0, [&] { ++fired; });
  l->dialogs.openPopup("first message here");
  l->dialogs.openPopup("second message here");
  auto firstPopup = l->dialogs.popup;

  l->close("showProfile");
  EXPECT_TRUE(l->isClosed());
  EXPECT_FALSE(l->oneSecondTimer);
  // The slots are emptied, so the test's own pointer a is what lets the aircraft be checked
  // afterwards.
  for (auto& slot : l->pool.aircraft) EXPECT_FALSE(slot);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(l->bar.infoBar->parent(), nullptr);
  EXPECT_EQ(l->bar.smallRadar->parent(), nullptr);
  EXPECT_EQ(l->bar.largeRadar->parent(), nullptr);
  EXPECT_EQ(l->bar.aircraftInfo->parent(), nullptr);
  EXPECT_FALSE(l->panel);
  EXPECT_FALSE(l->dialogs.popup);
  EXPECT_TRUE(l->dialogs.popupQueue.empty());

  int ticks = l->ticks;
  // Ten seconds would cover many timer calls, ten ticks and the turn of the queued popup.
  hp.advance(10000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(l->ticks, ticks);
  EXPECT_FALSE(l->dialogs.popup);  // the queued popup is never shown
  // A closed level ignores new requests, so late callers cannot start a popup on it.
  l->dialogs.openPopup("after the end");
  EXPECT_FALSE(l->dialogs.popup);
}

TEST_F(LevelFixture, ASecondCloseDoesNothing) {
  auto l = startLevel();
  l->book.salary = 5000;
  l->close("showProfile");
  EXPECT_EQ(main->currentProfile.highScore(1, 1), 5000);
  l->book.salary = 9000;
  l->close("showProfile");
  // The counter sees both calls, but the best stays at 5000 although 9000 would beat it.
  EXPECT_EQ(l->closes, 2);
  EXPECT_EQ(main->currentProfile.highScore(1, 1), 5000);  // the second close offered nothing
}

TEST_F(LevelFixture, CloseOffersTheSalaryAsBestOfTheAirportAndStyle) {
  // Airport and style are set before the start and together select the score entry: 3,3 takes the
  // salary while 3,1 stays at 0.
  main->level = 3;
  main->levelStyle = 3;
  auto l = startLevel();
  l->book.salary = 1234.5;
  l->close("challenges");
  EXPECT_EQ(main->currentProfile.highScore(3, 3), 1234.5);
  EXPECT_EQ(main->currentProfile.highScore(3, 1), 0);
}

// The OK of an end-of-shift alert closes the level inside the alert's own handler, and
// the close ends in the screen switch, which discards the level.
TEST_F(LevelFixture, ClosingFromTheAlertsOwnHandlerIsSafeAndNothingRunsAfter) {
  std::weak_ptr<Level1> gone;
  int fired = 0;
  {
    auto l = startLevel<Level1>();
    gone = l;
    l->startTimer(250, 0, [&] { ++fired; });
    l->dialogs.openPopup("queued one");
    l->dialogs.openPopup("queued two");
    l->dialogs.openAlert(false, "\nYou've had three crashes, game over.  Try again?");
    auto alert = l->dialogs.alert;
    // Drops the test's own reference, so the level can be released during okay(). The alert is
    // held separately because its handler is still running at that point.
    l.reset();
    alert->okay();
    alert->okay();  // a second press does nothing
  }
  // Right after the handler the level may still be held for a moment, but then it must be closed;
  // after the wait below it has to be gone.
  EXPECT_TRUE(gone.expired() || gone.lock()->isClosed());
  ASSERT_TRUE(main->gameState);
  EXPECT_EQ(main->gameState->parent(), main.get());
  EXPECT_NE(dynamic_cast<ShowProfile*>(main->gameState.get()), nullptr);
  hp.advance(10000);
  // Neither the 250 ms timer nor the queued popups may keep the level alive.
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(fired, 0);
}

TEST_F(LevelFixture, QuitFromTheDialogLeadsToTheProfileSummaryFromAChallengeToo) {
  main->level = 3;
  auto l = startLevel<Challenge3>();
  EXPECT_TRUE(main->isChallenge);
  l->bar.infoBar->menuButton_released();
  auto dialog = l->dialogs.alert_quit;
  ASSERT_TRUE(dialog);
  // The weak pointer watches the level without holding it, and the reset leaves its release to the
  // quit.
  std::weak_ptr<Level> gone = l;
  l.reset();
  dialog->quit();
  hp.advance(100);
  EXPECT_TRUE(gone.expired());
  ASSERT_TRUE(main->gameState);
  EXPECT_NE(dynamic_cast<ShowProfile*>(main->gameState.get()), nullptr);
}

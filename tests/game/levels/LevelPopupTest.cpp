/*
 * Checks the level's dialogs: popups that queue up and pass without stopping the game, and alerts
 * that pause it until a button is pressed. One popup shows at a time and the next follows when it
 * has faded, also during a pause. The quit dialog and the tutorial alert can be open together and
 * are closed independently. The last test covers the numbers and the new-best mark on the info
 * bar.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "general/InfoBar.h"
#include "popups/Alert.h"
#include "popups/Alert_quit.h"
#include "popups/Popup.h"

using namespace level_test;

TEST_F(LevelFixture, PopupsRequestedWithinASecondShowOneAfterAnotherInRequestOrder) {
  auto l = startLevel();
  l->dialogs.openPopup("first message here", "pilot");
  hp.advance(300);
  l->dialogs.openPopup("second message here", "stewardess_happy");
  hp.advance(300);
  l->dialogs.openPopup("third message here");
  ASSERT_TRUE(l->dialogs.popup);
  // The first request shows at once, so just the other two wait.
  EXPECT_EQ(l->dialogs.popupQueue.size(), 2u);
  // Despite its name this queue holds the faces, in step with popupQueue. A request without a face
  // gets supervisor_neutral.
  EXPECT_EQ(l->dialogs.popupTextQueue, (std::deque<std::string>{"stewardess_happy", "supervisor_neutral"}));

  // Each popup rises, stays four seconds from its start and fades in one more.
  struct Check {
    double at;  // ms since the first request
    const char* text;
    const char* face;
  } checks[] = {
      {700, "first message here", "pilot"},
      {4900, "first message here", "pilot"},
      {5100, "second message here", "stewardess_happy"},
      {9900, "second message here", "stewardess_happy"},
      {10200, "third message here", "supervisor_neutral"},
      {14900, "third message here", "supervisor_neutral"},
  };
  // The two waits of 300 ms above have already passed, so the first step advances 700 - 600 = 100
  // ms.
  double now = 600;
  for (const Check& c : checks) {
    hp.advance(c.at - now);
    now = c.at;
    ASSERT_TRUE(l->dialogs.popup) << c.at;
    EXPECT_EQ(l->dialogs.popup->popupText, c.text) << c.at;
    EXPECT_EQ(l->dialogs.popup->character, c.face) << c.at;
    EXPECT_TRUE(l->dialogs.popupActive);
  }
  // Reaches 15200 ms, past the end of the third popup at 15000.
  hp.advance(300);
  EXPECT_FALSE(l->dialogs.popup);
  EXPECT_FALSE(l->dialogs.popupActive);
  EXPECT_TRUE(l->dialogs.popupQueue.empty());
  EXPECT_TRUE(l->dialogs.popupTextQueue.empty());
}

TEST_F(LevelFixture, APopupLiesUnderTheBarAndTheObjectDirectlyUnderIt) {
  auto l = startLevel();
  // Taken before the popup opens, because inserting the popup shifts the indexes. At the start
  // this is the last pool aircraft at 40, under the bar at 41; afterwards the popup has 40, the
  // aircraft 41 and the bar 42.
  auto under = l->getChildAt(l->getChildIndex(l->bar.infoBar.get()) - 1);
  l->dialogs.openPopup("hello there, controller");
  int popupIndex = l->getChildIndex(l->dialogs.popup.get());
  EXPECT_EQ(popupIndex + 1, l->getChildIndex(under.get()));
  EXPECT_EQ(popupIndex + 2, l->getChildIndex(l->bar.infoBar.get()));
  EXPECT_EQ(l->dialogs.popup->scaleX, 1.5);
  EXPECT_FALSE(l->dialogs.popup->mouseEnabled);
}

TEST_F(LevelFixture, PopupRisesFromBelowTheFieldAndShortTextsMoveToTheSecondLine) {
  auto l = startLevel();
  l->dialogs.openPopup("14 characters");  // 13: gets a line break in front
  EXPECT_EQ(l->dialogs.popup->y, 1029);
  EXPECT_EQ(l->dialogs.popup->text->text, "\n14 characters");
  hp.advance(800);
  EXPECT_EQ(l->dialogs.popup->y, 768);
  // Lets the first popup end; otherwise the next request would wait in the queue and popup would
  // still be the old one.
  hp.advance(5000);
  l->dialogs.openPopup("fifteen chars!!");
  EXPECT_EQ(l->dialogs.popup->text->text, "fifteen chars!!");
}

TEST_F(LevelFixture, PopupsRunOnWhilePaused) {
  auto l = startLevel();
  l->dialogs.openPopup("first message here");
  l->dialogs.openPopup("second message here");
  l->pause();
  // The first popup ends at 5000 ms, so at 5200 the second one shows only if the queue moved on
  // during the pause.
  hp.advance(5200);
  ASSERT_TRUE(l->dialogs.popup);
  EXPECT_EQ(l->dialogs.popup->popupText, "second message here");
}

TEST_F(LevelFixture, AnAlertPausesAndItsTutorialOkResumes) {
  auto l = startLevel();
  l->dialogs.openAlert(true, "a hint");
  EXPECT_TRUE(l->paused);
  ASSERT_TRUE(l->dialogs.alert);
  EXPECT_EQ(l->dialogs.alert->x, 512);
  EXPECT_EQ(l->dialogs.alert->y, 284);
  EXPECT_EQ(l->dialogs.alert->text->text, "\na hint");
  // Frame 2 is the artwork for an alert opened with true, the tutorial kind. Its OK resumes the
  // level, whereas the OK of an alert opened with false closes it.
  EXPECT_EQ(l->dialogs.alert->art->currentFrame(), 2);
  // Keeps the alert alive after okay() clears the level's pointer, so its parent can still be
  // checked.
  auto box = l->dialogs.alert;
  box->okay();
  EXPECT_FALSE(l->paused);
  EXPECT_FALSE(l->dialogs.alert);
  EXPECT_EQ(box->parent(), nullptr);
  EXPECT_FALSE(l->isClosed());
}

TEST_F(LevelFixture, QuitDialogPlayResumesAndLeavesATutorialAlertOpen) {
  auto l = startLevel();
  l->dialogs.openAlert(true, "a hint");
  l->bar.infoBar->menuButton_released();
  EXPECT_TRUE(l->bar.infoBar->menuAlertOpen);
  ASSERT_TRUE(l->dialogs.alert_quit);
  EXPECT_EQ(l->dialogs.alert_quit->text->text, "Are you sure you want to quit?");
  // Play resumes the game even though the tutorial alert is still on the level; that alert then
  // needs its own OK.
  l->dialogs.alert_quit->play();
  EXPECT_FALSE(l->paused);
  EXPECT_FALSE(l->dialogs.alert_quit);
  EXPECT_FALSE(l->bar.infoBar->menuAlertOpen);
  ASSERT_TRUE(l->dialogs.alert);
  EXPECT_EQ(l->dialogs.alert->parent(), l.get());
  l->dialogs.alert->okay();
  EXPECT_FALSE(l->dialogs.alert);
}

TEST_F(LevelFixture, UpdateInfoBarShowsPlainNumbersAndTheNewBestMark) {
  auto l = startLevel();
  l->book.departures = 12;
  l->book.arrivals = 7;
  l->book.crashes = 1;
  l->book.salary = 1237.5;
  // A stored best of 0 means there is none to beat, so 1237.5 earns no mark here but does against
  // 1000 below.
  l->book.savedSalary = 0;
  l->bar.updateInfoBar();
  EXPECT_EQ(l->bar.infoBar->departuresText->text, "12");
  EXPECT_EQ(l->bar.infoBar->arrivalsText->text, "7");
  EXPECT_EQ(l->bar.infoBar->crashesText->text, "1");
  EXPECT_EQ(l->bar.infoBar->salaryText->text, "1237.5");
  EXPECT_EQ(l->bar.infoBar->newHighScore->currentFrame(), 1);  // no stored best: no mark
  l->book.savedSalary = 1000;
  l->bar.updateInfoBar();
  EXPECT_EQ(l->bar.infoBar->newHighScore->currentFrame(), 2);
}

// Dialog rules: a hint's OK leaves the tutorial's running step timer unchanged,
// and the quit dialog's play after the player's pause leaves the music silent.
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "general/Tutorial.h"
#include "popups/Alert.h"
#include "popups/Alert_quit.h"
#include "sounds/Sounds.h"

using namespace level_test;

namespace {

class DialogRules : public LevelFixture {
 protected:
  int songPlays() {
    int n = 0;
    for (const auto& r : hp.sound().plays())
      if (r.name.rfind("Song", 0) == 0) ++n;
    return n;
  }
};

// An OK on a hint while the chain runs leaves its running step timer as it is: the steps
// keep their 8-second rhythm from the chain's start, whether or not the next airport is
// locked (only then does the OK reach the chain at all).
TEST_F(DialogRules, AHintsOkLeavesTheRunningTutorialTimerUnchanged) {
  for (double nextUnlock : {-1.0, 0.0}) {
    main->currentProfile.setNumber(UserProfile::kUnlocks, 2, nextUnlock);
    auto l = startLevel();
    l->tutorial = std::make_shared<Tutorial>(*l);
    hp.advance(3000);
    l->dialogs.openAlert(true, "a first-time hint");
    hp.advance(1000);
    l->dialogs.alert->okay();  // at 4 s
    hp.advance(8000 - 4000 - 10);
    EXPECT_EQ(l->tutorial->step, 1) << nextUnlock;
    hp.advance(20);
    EXPECT_EQ(l->tutorial->step, 2) << nextUnlock;  // at 8 s
    hp.advance(8000);
    EXPECT_EQ(l->tutorial->step, 3) << nextUnlock;  // at 16 s
    l->close("showProfile");
  }
}

TEST_F(DialogRules, PlayAfterThePlayersPauseLeavesTheMusicSilent) {
  auto l = startLevel();
  ASSERT_TRUE(main->sounds->musicOn);
  l->bar.infoBar->pauseButton_clicked();
  ASSERT_FALSE(main->sounds->musicPlaying());
  hp.sound().clearRecords();
  l->bar.infoBar->menuButton_released();
  ASSERT_TRUE(l->dialogs.alert_quit);
  l->dialogs.alert_quit->play();
  EXPECT_FALSE(l->paused);
  EXPECT_FALSE(l->bar.infoBar->menuAlertOpen);
  EXPECT_EQ(l->bar.infoBar->pauseButton->currentFrame(), 2);
  EXPECT_FALSE(main->sounds->musicPlaying());
  EXPECT_EQ(songPlays(), 0);
}

}  // namespace

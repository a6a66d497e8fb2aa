// Dialog rules: a hint's OK restarts the tutorial's step timer only while a tutorial exists,
// and the quit dialog's play after the player's pause leaves the music silent.
#include <gtest/gtest.h>

#include "game/level/LevelFixture.h"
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

TEST_F(DialogRules, AHintsOkRestartsTheTutorialTimerWhileATutorialExists) {
  struct Case {
    double nextUnlock;
    double secondStepAt;  // ms after the tutorial's start
  } cases[] = {{-1, 6000 + 8000}, {0, 8000}};
  for (const Case& c : cases) {
    main->currentProfile.setNumber(UserProfile::kUnlocks, 2, c.nextUnlock);
    auto l = startLevel();
    l->tutorial = std::make_shared<Tutorial>(*l);
    hp.advance(5000);
    l->openAlert(true, "a first-time hint");
    hp.advance(1000);
    l->alert->okay();
    hp.advance(c.secondStepAt - 6000 - 10);
    EXPECT_EQ(l->tutorial->step, 1) << c.nextUnlock;
    hp.advance(20);
    EXPECT_EQ(l->tutorial->step, 2) << c.nextUnlock;
    l->close("showProfile");
  }
}

TEST_F(DialogRules, PlayAfterThePlayersPauseLeavesTheMusicSilent) {
  auto l = startLevel();
  ASSERT_TRUE(main->sounds->musicOn);
  l->infoBar->pauseButton_clicked();
  ASSERT_FALSE(main->sounds->musicPlaying());
  hp.sound().clearRecords();
  l->infoBar->menuButton_released();
  ASSERT_TRUE(l->alert_quit);
  l->alert_quit->play();
  EXPECT_FALSE(l->paused);
  EXPECT_FALSE(l->infoBar->menuAlertOpen);
  EXPECT_EQ(l->infoBar->pauseButton->currentFrame(), 2);
  EXPECT_FALSE(main->sounds->musicPlaying());
  EXPECT_EQ(songPlays(), 0);
}

}  // namespace

/*
 * Checks how a level's pause state, dialogs, tutorial hints, music and large radar act on one
 * another. The tests call button and dialog handlers directly and then read the state these leave
 * behind. Where timing matters, they move the simulated clock with hp.advance, so a hint can be
 * pinned to within milliseconds. The level's paused flag and the frame of the pause button are
 * separate state and can disagree, which several tests rely on. Hints run on a timer of their own
 * that a paused level does not hold back.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "general/InfoBar.h"
#include "general/Tutorial.h"
#include "popups/Alert.h"
#include "popups/Alert_quit.h"
#include "popups/Popup.h"
#include "radar/Radar.h"
#include "sounds/Sounds.h"

using namespace level_test;

// The needle belongs to slot 3 while the panel opens for slot 4, so opening a panel has to reach
// beyond the aircraft that was tapped.
TEST_F(LevelFixture, OpeningAPanelHidesAnotherAircraftsHeadingNeedle) {
  auto l = startLevel();
  auto dragged = fly(*l, 3, 300, 300, 500, 140, "inbound");
  auto tapped = fly(*l, 4, 700, 500);
  dragged->showNeedle();
  ASSERT_TRUE(dragged->needlePresent);
  l->openPanel(*tapped);
  EXPECT_FALSE(dragged->needlePresent);
}

TEST_F(LevelFixture, PauseButtonDoesNothingWhileADialogHoldsTheLevel) {
  auto l = startLevel();
  l->dialogs.openAlert(false, "the end");
  l->bar.infoBar->pauseButton_clicked();
  // The alert paused the level without touching the button, which is why it still shows frame 1.
  // The click must neither resume the level nor switch the frame.
  EXPECT_TRUE(l->paused);
  EXPECT_EQ(l->bar.infoBar->pauseButton->currentFrame(), 1);
}

TEST_F(LevelFixture, ThePlayersPauseSavesTheSwitchesAndResumeRestoresThem) {
  auto l = startLevel();
  Sounds& s = *main->sounds;
  s.musicOn = true;
  l->bar.infoBar->pauseButton_clicked();
  EXPECT_TRUE(l->paused);
  EXPECT_EQ(l->bar.infoBar->pauseButton->currentFrame(), 2);
  // The saved value wins over whatever is switched during the pause: on before, off here, on again
  // after the resume.
  l->bar.infoBar->musicButton_clicked();  // off during the pause
  EXPECT_FALSE(s.musicOn);
  l->bar.infoBar->pauseButton_clicked();
  EXPECT_FALSE(l->paused);
  EXPECT_TRUE(s.musicOn);  // back to its value from before the pause
  EXPECT_EQ(l->bar.infoBar->pauseButton->currentFrame(), 1);
}

// At most one music channel is ever live, whatever the order of the pause and music
// buttons; the music plays exactly when the music switch is on.
TEST_F(LevelFixture, PauseAndMusicButtonsLeaveAtMostOneMusicChannel) {
  struct Case {
    const char* name;
    bool musicOnBeforePause;
    // Always equals the value before the pause, since the resume restores the switch and the music
    // follows it.
    bool musicOnAfter;
  } cases[] = {{"pause, music off, music on, resume", true, true},
               {"music off, pause, music on, resume", false, false}};
  for (const Case& c : cases) {
    auto l = startLevel();
    Sounds& s = *main->sounds;
    InfoBar& bar = *l->bar.infoBar;
    ASSERT_EQ(hp.sound().playingCount("Song"), 1u) << c.name;
    if (!c.musicOnBeforePause) bar.musicButton_clicked();
    bar.pauseButton_clicked();
    EXPECT_EQ(hp.sound().playingCount("Song"), 0u) << c.name;
    // The next click has to turn the music on in both cases, so the switch must be off first. In
    // the second case it is off already, and a click here would reverse the sequence.
    if (c.musicOnBeforePause) bar.musicButton_clicked();  // off
    bar.musicButton_clicked();                            // on
    // Music may play while the level is paused if the player asks for it.
    EXPECT_EQ(hp.sound().playingCount("Song"), 1u) << c.name;
    bar.pauseButton_clicked();  // resume
    EXPECT_EQ(s.musicOn, c.musicOnAfter) << c.name;
    EXPECT_EQ(s.musicPlaying(), c.musicOnAfter) << c.name;
    // In the second case the song started during the pause has to stop again on resume, taking the
    // count from 1 to 0.
    EXPECT_EQ(hp.sound().playingCount("Song"), c.musicOnAfter ? 1u : 0u) << c.name;
    // A single stop must silence everything; a second channel that had been started and lost track
    // of would still be counted here.
    s.stopMusic();
    EXPECT_EQ(hp.sound().playingCount("Song"), 0u) << c.name;
    l->close("showProfile");
    // The sounds belong to Main and outlive the level, so the switch is put back for the next
    // case, which expects a song to be playing at its start.
    s.musicOn = true;
  }
}

TEST_F(LevelFixture, QuitDialogPlayAfterThePlayersPauseResumesWithThePauseButtonDown) {
  auto l = startLevel();
  l->bar.infoBar->pauseButton_clicked();
  l->bar.infoBar->menuButton_released();
  ASSERT_TRUE(l->dialogs.alert_quit);
  l->dialogs.alert_quit->play();
  EXPECT_FALSE(l->paused);
  EXPECT_EQ(l->bar.infoBar->pauseButton->currentFrame(), 2);
  // The button still shows frame 2 although the level runs. The click acts on the level's state
  // and not on the frame, so it pauses.
  l->bar.infoBar->pauseButton_clicked();  // pauses again
  EXPECT_TRUE(l->paused);
}

TEST_F(LevelFixture, TheTutorialShowsAHintEveryEightSecondsAndEnds) {
  auto l = startLevel();
  l->tutorial = std::make_shared<Tutorial>(*l);
  ASSERT_TRUE(l->dialogs.popup);
  EXPECT_EQ(l->dialogs.popup->popupText,
            "\nWelcome to your first shift!  Click on an aircraft to control it.");
  EXPECT_EQ(l->dialogs.popup->character, "supervisor_happy");
  hp.advance(8000);
  EXPECT_EQ(l->tutorial->step, 2);
  EXPECT_EQ(l->dialogs.popup->popupText,
            "\nAirplanes will land themselves.  Your job is to avoid collisions.");
  // Five more intervals take the step from 2 to 7 at 48 s, where the chain ends. The steps go on
  // counting after the airport's last hint, without a popup.
  hp.advance(8000 * 5);
  EXPECT_EQ(l->tutorial->step, 7);
  EXPECT_FALSE(l->tutorial->tutorialActive);
  hp.advance(20000);
  EXPECT_EQ(l->tutorial->step, 7);
  EXPECT_FALSE(l->dialogs.popup);  // airport 1 has four hints only
}

TEST_F(LevelFixture, SkippingTheTutorialEndsItAndSetsTheSkipFlag) {
  main->currentProfile.setNumber(UserProfile::kUnlocks, 2, -1);
  auto l = startLevel();
  l->tutorial = std::make_shared<Tutorial>(*l);
  l->dialogs.openAlert(true, "a first-time hint");
  EXPECT_TRUE(l->dialogs.alert->tutorialExists);
  l->dialogs.alert->skipTutorial();
  EXPECT_TRUE(main->tutorialSeen.skip);
  EXPECT_FALSE(l->tutorial->tutorialActive);
  // The hint had paused the level; skipping must resume it as well as end the chain.
  EXPECT_FALSE(l->paused);
  int step = l->tutorial->step;
  // Long enough for three more steps at 8 s each, had the timer survived.
  hp.advance(30000);
  EXPECT_EQ(l->tutorial->step, step);
}

TEST_F(LevelFixture, AtAirportFiveSevenHintsComeEveryEightSecondsThenTheChainEnds) {
  main->level = 5;
  auto l = startLevel();
  std::vector<std::pair<double, std::string>> hints;  // (time, face)
  // Attached before the tutorial is built, because the first hint opens during its construction,
  // at 0 ms.
  l->observer = [&](const std::string& call, const std::vector<std::string>& args) {
    if (call == "openPopup") hints.emplace_back(hp.scheduler().now(), args[1]);
  };
  const double start = hp.scheduler().now();
  l->tutorial = std::make_shared<Tutorial>(*l);
  hp.advance(60000);
  ASSERT_EQ(hints.size(), 7u);
  // Due at 0, 8000 and so on up to 48000 ms. The run lasts 60 s, so an eighth hint at 56 s would
  // have shown up in the count.
  for (int n = 0; n < 7; ++n) EXPECT_DOUBLE_EQ(hints[n].first - start, 8000.0 * n) << n;
  EXPECT_EQ(hints[0].second, "pilot");
  EXPECT_EQ(hints[6].second, "stewardess_pilot");
  EXPECT_EQ(l->tutorial->step, 7);
  EXPECT_FALSE(l->tutorial->tutorialActive);
  EXPECT_FALSE(l->tutorial->timer);
}

TEST_F(LevelFixture, KillingTheTutorialWhileStepFourWaitsShowsNothingMore) {
  main->level = 5;
  auto l = startLevel();
  l->tutorial = std::make_shared<Tutorial>(*l);
  hp.advance(16000 + 100);  // step 3 shown, step 4 pending
  ASSERT_EQ(l->tutorial->step, 3);
  l->tutorial->killTutorial();
  EXPECT_FALSE(l->tutorial->tutorialActive);
  EXPECT_FALSE(l->tutorial->timer);
  hp.advance(60000);
  EXPECT_EQ(l->tutorial->step, 3);
}

TEST_F(LevelFixture, PausingTheLevelDoesNotDelayTheTutorial) {
  auto l = startLevel();
  l->tutorial = std::make_shared<Tutorial>(*l);
  hp.advance(2000);
  l->pause();
  // The clock is now at 8010 ms, just past the second hint, although the level has been paused
  // since 2000 ms.
  hp.advance(6000 + 10);
  EXPECT_EQ(l->tutorial->step, 2);
  l->tutorial->restartTutorialTimer();  // the running timer goes on unchanged
  l->unPause();
  // Reaches 15990 ms, and the next 20 ms lead to 16010, so the third hint is held to its original
  // time of 16 s.
  hp.advance(8000 - 20);
  EXPECT_EQ(l->tutorial->step, 2);
  hp.advance(20);
  EXPECT_EQ(l->tutorial->step, 3);
}

TEST_F(LevelFixture, TheTutorialStopsWithItsLevel) {
  auto l = startLevel();
  l->tutorial = std::make_shared<Tutorial>(*l);
  // A second owner keeps the tutorial readable after its level has closed.
  auto tutorial = l->tutorial;
  l->close("showProfile");
  hp.advance(30000);
  EXPECT_EQ(tutorial->step, 1);
}

// The trail: each refresh moves dot1 to where the blip was drawn one refresh before and
// shifts the older dots back; recycling the slot collapses all four onto its last blip.
TEST_F(LevelFixture, LargeRadarTrailFollowsThreeRefreshesAndCollapsesOnRecycle) {
  auto l = startLevel();
  // Speed 0 leaves the position to the loop below.
  auto a = fly(*l, 2, 100, 100, 600, 0, "hold");
  auto& tag = *l->bar.largeRadar->blipArray[2];
  const platform::Point origin{tag.dot1->x, tag.dot1->y};  // never flown: the scope's origin
  std::vector<platform::Point> blips;
  for (int refresh = 0; refresh < 3; ++refresh) {
    a->posX = 100 + 200.0 * refresh;
    a->posY = 100 + 100.0 * refresh;
    hp.advance(1000);
    blips.push_back({tag.x, tag.y});
    EXPECT_EQ(tag.x, LargeRadar::scale(a->posX, a->posY).x) << refresh;
    EXPECT_EQ(tag.y, LargeRadar::scale(a->posX, a->posY).y) << refresh;
  }
  auto at = [](const std::shared_ptr<platform::Clip>& d) { return platform::Point{d->x, d->y}; };
  auto same = [](platform::Point p, platform::Point q) { return p.x == q.x && p.y == q.y; };
  // The first refresh had only the origin to hand on, so after three refreshes two real blips are
  // in the trail and dots 3 and 4 still lie at the origin.
  EXPECT_TRUE(same(at(tag.dot1), blips[1]));
  EXPECT_TRUE(same(at(tag.dot2), blips[0]));
  EXPECT_TRUE(same(at(tag.dot3), origin));
  EXPECT_TRUE(same(at(tag.dot4), origin));
  // Guards the checks above: if the moves were too small to show at radar scale, they would prove
  // nothing about the order.
  EXPECT_FALSE(same(blips[0], blips[1]));
  EXPECT_TRUE(tag.dot1->visible);

  a->recycle();
  for (const auto& d : {tag.dot1, tag.dot2, tag.dot3, tag.dot4}) {
    EXPECT_TRUE(same(at(d), blips[2]));
    EXPECT_TRUE(d->visible);  // left as it was
  }
  // The refresh after the recycling hides the tag but must leave the collapsed dots where they
  // are.
  hp.advance(1000);
  EXPECT_FALSE(tag.visible);  // the slot is parked
  EXPECT_TRUE(same(at(tag.dot4), blips[2]));
}

TEST_F(LevelFixture, LargeRadarTagsRoundToTensAndGroundTrafficHasNoBlip) {
  auto l = startLevel();
  // Both values end in 5 to test the rounding: 795 is shown as 800 and 135 as 140.
  auto a = fly(*l, 2, 500, 400, 795, 135, "inbound");
  hp.advance(1000);
  auto& tag = l->bar.largeRadar->blipArray[2];
  EXPECT_EQ(tag->altitude->text, "A 800");
  EXPECT_EQ(tag->speed->text, "S 140");
  EXPECT_TRUE(tag->visible);
  // At altitude 0 the aircraft counts as ground traffic: the next refresh clears the text and
  // hides the blip, and the small radar shows none either.
  a->altitude = 0;
  hp.advance(1000);
  EXPECT_EQ(tag->altitude->text, "");
  EXPECT_FALSE(tag->visible);
  EXPECT_FALSE(l->bar.smallRadar->blipArray[2]->visible);
}

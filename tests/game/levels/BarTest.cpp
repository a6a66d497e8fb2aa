// The in-game bar and the dialogs: the bar's start and its five buttons, popups (text rule,
// faces, timing), alerts (text rule, looks, OK and skip), the quit dialog, and that nothing
// resumes a shift whose result is on screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/levels/LevelFixture.h"
#include "general/InfoBar.h"
#include "general/Tutorial.h"
#include "popups/Alert.h"
#include "popups/Alert_quit.h"
#include "popups/Popup.h"
#include "sounds/Sounds.h"
#include "support/Ranks.h"

using namespace level_test;

namespace {

// A level that records the key its teardown was asked for.
class KeyLevel : public ProbeLevel {
 public:
  using ProbeLevel::ProbeLevel;
  // The key is stored only while the level is still open, and before the base class closes it, so
  // a second close cannot overwrite the first key. The tests compare closedWith to learn where the
  // player is sent.
  void close(const std::string& key) override {
    if (!isClosed()) closedWith = key;
    ProbeLevel::close(key);
  }
  // Stays empty until the level's first close.
  std::string closedWith;
};

// Fixture for the bar tests. It starts levels that remember their closing key and counts clips in
// the recorded plays of the headless sound.
class Bar : public LevelFixture {
 protected:
  // Each call starts a new level, so a test can go on with a fresh shift after a result or a close
  // has ended the last one.
  std::shared_ptr<KeyLevel> start() { return startLevel<KeyLevel>(); }
  // The switches belong to main, not to the level, so a test can set them before start() and the
  // new bar shows them.
  Sounds& sounds() { return *main->sounds; }
  // Plays of a clip recorded since the last clear.
  int plays(const std::string& name) {
    auto& p = hp.sound().plays();
    return static_cast<int>(std::count_if(p.begin(), p.end(), [&](const auto& r) { return r.name == name; }));
  }
  int wordPlays() {
    auto& p = hp.sound().plays();
    // rfind with position 0 matches only at the start of the name, so this is a prefix test for
    // the three groups of word clips.
    return static_cast<int>(std::count_if(p.begin(), p.end(), [](const auto& r) {
      return r.name.rfind("v1_", 0) == 0 || r.name.rfind("v2_", 0) == 0 || r.name.rfind("v3_", 0) == 0;
    }));
  }
  // Plain filler without a line break, so a newline in the shown text can only have been added by
  // the dialog.
  std::string repeated(size_t n) { return std::string(n, 'x'); }
};

}  // namespace

// ---------------------------------------------------------------- bar start

TEST_F(Bar, StartShowsTheSwitchesAndTheStartingFrames) {
  // Set before start(), because the bar's first frames are checked against them: frame 1 is on,
  // frame 2 is off. Sound is left on as the contrast.
  sounds().musicOn = false;
  sounds().voiceOn = false;
  auto l = start();
  InfoBar& b = *l->bar.infoBar;
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 768);
  EXPECT_EQ(b.level, l.get());
  EXPECT_EQ(b.main, main.get());
  EXPECT_EQ(b.menuButton->currentFrame(), 1);
  EXPECT_EQ(b.pauseButton->currentFrame(), 1);
  EXPECT_EQ(b.musicButton->currentFrame(), 2);
  EXPECT_EQ(b.soundButton->currentFrame(), 1);
  EXPECT_EQ(b.voiceButton->currentFrame(), 2);
  EXPECT_EQ(b.rank->currentFrame(), 1);
  // The middle of the needle's 17 frames: 8 lie below it and 8 above.
  EXPECT_EQ(b.needle->currentFrame(), 9);
  EXPECT_EQ(b.newHighScore->currentFrame(), 1);
  for (auto& t : {b.departuresText, b.arrivalsText, b.crashesText, b.salaryText}) EXPECT_EQ(t->text, "0");
  EXPECT_FALSE(b.mouseEnabled);  // only its buttons take presses
}

// The order of kRanks must match the order of the badge's frames. Frames count from 1, so ranks[0]
// belongs on frame 1 and ranks[12] on frame 13.
TEST_F(Bar, TheRankBadgeHasAFrameLabelledWithEachRank) {
  const auto& ranks = test_data::kRanks;
  main->currentProfile.setRank("Guru");
  auto l = start();
  EXPECT_EQ(l->bar.infoBar->rank->currentLabel(), "Guru");
  EXPECT_EQ(l->bar.infoBar->rank->totalFrames(), 13);
  EXPECT_EQ(l->bar.infoBar->needle->totalFrames(), 17);
  for (int i = 0; i < 13; ++i) {
    main->currentProfile.setRank(ranks[i]);
    // The profile is changed behind the bar's back here, so the bar is told to refresh before the
    // badge is read.
    l->bar.updateInfoBar();
    EXPECT_EQ(l->bar.infoBar->rank->currentFrame(), i + 1) << ranks[i];
  }
}

TEST_F(Bar, TheButtonsWorkThroughPresses) {
  auto l = start();
  InfoBar& b = *l->bar.infoBar;
  // The bounds are taken in main's coordinates because hp.tap is given main as its reference.
  auto centre = [&](platform::DisplayObject& o) {
    platform::Rect r = o.bounds(main.get());
    return platform::Point{r.x + r.w / 2, r.y + r.h / 2};
  };
  platform::Point p = centre(*b.pauseButton);
  hp.tap(*main, p.x, p.y);
  EXPECT_TRUE(l->paused);
  EXPECT_EQ(b.pauseButton->currentFrame(), 2);
  // The level is paused by now, so this also shows that the bar's buttons still take presses
  // during a pause.
  p = centre(*b.voiceButton);
  hp.tap(*main, p.x, p.y);
  EXPECT_FALSE(sounds().voiceOn);
  p = centre(*b.menuButton);
  hp.tap(*main, p.x, p.y);
  EXPECT_TRUE(l->dialogs.alert_quit);
  // A tap is a press and a release, so the button is back on its first frame once the dialog is
  // open.
  EXPECT_EQ(b.menuButton->currentFrame(), 1);
}

TEST_F(Bar, TheFiveButtonsShowThePointingHand) {
  auto l = start();
  InfoBar& b = *l->bar.infoBar;
  platform::Stage& stage = hp.stage();
  auto hover = [&](platform::DisplayObject& o) {
    platform::Rect r = o.bounds(main.get());
    // The pointer moves in stage coordinates, so the centre found in main's space is converted
    // first.
    platform::Point p = main->localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
    stage.pointerMove(p.x, p.y);
    return stage.handCursor();
  };
  for (auto* button : {&b.pauseButton, &b.musicButton, &b.soundButton, &b.voiceButton, &b.menuButton})
    EXPECT_TRUE(hover(**button)) << (*button)->name;
  // The counter-check: the hand must go away again over a part of the bar that is no button.
  EXPECT_FALSE(hover(*b.rank));
}

// ---------------------------------------------------------------- pause and the switches

TEST_F(Bar, PauseMusicOffAndResumeRestoresTheSwitches) {
  // With sound off, the switches enter the pause as on, off, on. Each is flipped during the pause,
  // so a switch that was not restored shows up on resume.
  sounds().soundsOn = false;
  auto l = start();
  InfoBar& b = *l->bar.infoBar;
  ASSERT_TRUE(sounds().musicOn);
  int stops = hp.sound().stopAllCount();
  b.pauseButton_clicked();
  EXPECT_TRUE(l->paused);
  EXPECT_EQ(b.pauseButton->currentFrame(), 2);
  // Holds when the stop-all count has grown or when the music is silent, which adds 1. With 3
  // stops before and still 3 now, silent music gives 4 > 3.
  EXPECT_GT(hp.sound().stopAllCount() + (sounds().musicPlaying() ? 0 : 1), stops);
  EXPECT_FALSE(sounds().musicPlaying());
  EXPECT_TRUE(sounds().musicOn);  // the switches keep their values
  EXPECT_FALSE(sounds().soundsOn);
  EXPECT_TRUE(sounds().voiceOn);

  b.musicButton_clicked();  // off during the pause
  b.soundButton_clicked();  // on during the pause
  b.voiceButton_clicked();  // off during the pause
  EXPECT_FALSE(sounds().musicOn);
  EXPECT_EQ(b.musicButton->currentFrame(), 2);

  // Cleared so that the single play counted below can only come from the resume.
  hp.sound().clearRecords();
  b.pauseButton_clicked();
  EXPECT_FALSE(l->paused);
  EXPECT_EQ(b.pauseButton->currentFrame(), 1);
  EXPECT_TRUE(sounds().musicOn);
  EXPECT_FALSE(sounds().soundsOn);
  EXPECT_TRUE(sounds().voiceOn);
  EXPECT_EQ(plays("Song1"), 1);  // the level's track from its beginning
  EXPECT_TRUE(sounds().musicPlaying());
  // The buttons keep the frames they showed.
  EXPECT_EQ(b.musicButton->currentFrame(), 2);
  EXPECT_EQ(b.soundButton->currentFrame(), 1);
  EXPECT_EQ(b.voiceButton->currentFrame(), 2);
}

// The pause remembers the switches as they were when it began. Music turned on during the pause
// plays at once, but the resume puts the switch back to off and starts no track.
TEST_F(Bar, ResumeWithMusicOffBeforeThePauseStartsNoMusic) {
  sounds().musicOn = false;
  main->level = 4;
  auto l = start();
  l->bar.infoBar->pauseButton_clicked();
  l->bar.infoBar->musicButton_clicked();  // on during the pause: track 4 starts at once
  EXPECT_EQ(plays("Song4"), 1);
  hp.sound().clearRecords();
  l->bar.infoBar->pauseButton_clicked();
  EXPECT_FALSE(sounds().musicOn);
  EXPECT_EQ(plays("Song4"), 0);
}

TEST_F(Bar, MusicButtonSwitchesTheLevelsTrack) {
  // The airport number picks the track: 3 plays Song3, as 4 plays Song4 in the test above.
  main->level = 3;
  auto l = start();
  hp.sound().clearRecords();
  l->bar.infoBar->musicButton_clicked();
  EXPECT_FALSE(sounds().musicOn);
  EXPECT_FALSE(sounds().musicPlaying());
  EXPECT_EQ(l->bar.infoBar->musicButton->currentFrame(), 2);
  l->bar.infoBar->musicButton_clicked();
  EXPECT_TRUE(sounds().musicOn);
  EXPECT_EQ(l->bar.infoBar->musicButton->currentFrame(), 1);
  EXPECT_EQ(plays("Song3"), 1);
}

TEST_F(Bar, SoundButtonSilencesEffectsAndEngines) {
  auto l = start();
  // Starts an effect first, so that the button has a crash sound to end: crashSoundOn must drop
  // together with the switch.
  sounds().crashSound();
  l->bar.infoBar->soundButton_clicked();
  EXPECT_FALSE(sounds().soundsOn);
  EXPECT_FALSE(sounds().crashSoundOn);
  EXPECT_EQ(l->bar.infoBar->soundButton->currentFrame(), 2);
  l->bar.infoBar->soundButton_clicked();
  EXPECT_TRUE(sounds().soundsOn);
  EXPECT_EQ(l->bar.infoBar->soundButton->currentFrame(), 1);
}

TEST_F(Bar, VoiceOffSilencesTheRadioAndDropsTheWaitingReadBack) {
  auto l = start();
  // Two transmissions are queued so that one can be speaking while another waits. Switching the
  // voice off must empty both the active and the pending list.
  sounds().transmissionQueue(1, "UAL123", "roger", "27L");
  sounds().transmissionQueue(1, "DAL45", "roger", "");
  hp.advance(100);
  l->bar.infoBar->voiceButton_clicked();
  EXPECT_FALSE(sounds().voiceOn);
  EXPECT_EQ(l->bar.infoBar->voiceButton->currentFrame(), 2);
  EXPECT_TRUE(sounds().pendingVoiceArray.empty());
  EXPECT_TRUE(sounds().activeVoiceArray.empty());
  // Counted after the switch-off, so words already spoken do not matter. 20 seconds later the
  // total must be unchanged.
  int words = wordPlays();
  sounds().transmissionQueue(2, "AAL9", "roger", "");  // never spoken while voice is off
  hp.advance(20000);
  EXPECT_EQ(wordPlays(), words);
  l->bar.infoBar->voiceButton_clicked();
  EXPECT_TRUE(sounds().voiceOn);
  EXPECT_EQ(l->bar.infoBar->voiceButton->currentFrame(), 1);
}

// ---------------------------------------------------------------- menu and quit dialog

TEST_F(Bar, MenuButtonShowsItsPressAndOpensOneQuitDialog) {
  auto l = start();
  InfoBar& b = *l->bar.infoBar;
  b.menuButton_pressed();
  EXPECT_EQ(b.menuButton->currentFrame(), 2);
  // The dialog opens on the release; the press only changes the button's frame.
  b.menuButton_released();
  EXPECT_EQ(b.menuButton->currentFrame(), 1);
  ASSERT_TRUE(l->dialogs.alert_quit);
  EXPECT_TRUE(b.menuAlertOpen);
  EXPECT_TRUE(l->paused);
  EXPECT_EQ(l->dialogs.alert_quit->x, 512);
  EXPECT_EQ(l->dialogs.alert_quit->y, 284);
  auto first = l->dialogs.alert_quit;
  // Compared by pointer below: a second release must leave the same dialog object in place, not
  // replace it with an equal one.
  b.menuButton_released();
  EXPECT_EQ(l->dialogs.alert_quit, first);  // no second dialog
  hp.advance(750);
  EXPECT_DOUBLE_EQ(first->scaleX, 2);
  first->quit();
  EXPECT_EQ(l->closedWith, "showProfile");
}

// Where a close leads depends on the dialog as well as on isChallenge. Quitting goes to the
// profile even in a challenge, while the OK of a result goes to the challenges in a challenge and
// to the profile otherwise.
TEST_F(Bar, QuittingAChallengeLeadsToTheProfileAndItsResultToTheChallenges) {
  main->isChallenge = true;
  auto l = start();
  l->dialogs.openAlert_quit();
  l->dialogs.alert_quit->quit();
  EXPECT_EQ(l->closedWith, "showProfile");

  auto r = start();
  r->dialogs.openAlert(false, "Challenge complete!");
  r->dialogs.alert->okay();
  EXPECT_EQ(r->closedWith, "challenges");

  main->isChallenge = false;
  auto c = start();
  c->dialogs.openAlert(false, "game over");
  c->dialogs.alert->okay();
  EXPECT_EQ(c->closedWith, "showProfile");
}

// The first argument of openAlert decides this: a hint (true) leaves the pause button working,
// while a result (false) blocks it, as the next test shows.
TEST_F(Bar, ThePlayersPauseCanBeLiftedWithAHintOpen) {
  auto l = start();
  l->bar.infoBar->pauseButton_clicked();
  l->dialogs.openAlert(true, "a hint");
  l->bar.infoBar->pauseButton_clicked();
  EXPECT_FALSE(l->paused);  // resumes with the dialog still open
  EXPECT_TRUE(l->dialogs.alert);
}

// ---------------------------------------------------------------- a finished shift stays finished

TEST_F(Bar, NothingResumesAShiftWhoseResultIsOnScreen) {
  // The flags say what happens around the result: a pause or a quit dialog before it, or a hint
  // opened after it. In each combination the shift must stay paused and the result must still
  // close the level.
  struct Case {
    const char* name;
    bool playerPausedFirst;
    bool quitDialogFirst;
    bool hintOverTheResult;
  } cases[] = {
      {"result alone", false, false, false},
      {"player paused before", true, false, false},
      {"quit dialog open before", false, true, false},
      {"player paused, quit dialog, result", true, true, false},
      {"a hint over the result", false, false, true},
  };
  for (const Case& c : cases) {
    auto l = start();
    InfoBar& b = *l->bar.infoBar;
    if (c.playerPausedFirst) b.pauseButton_clicked();
    if (c.quitDialogFirst) b.menuButton_released();
    l->dialogs.openAlert(false, "\nYou've had three crashes, game over.  Try again?");
    // Kept here because a hint opened next takes over dialogs.alert, while the result itself stays
    // on the level.
    auto result = l->dialogs.alert;
    if (c.hintOverTheResult) l->dialogs.openAlert(true, "a first-time hint");

    b.menuButton_released();  // no quit dialog over the result
    EXPECT_EQ(l->dialogs.alert_quit != nullptr, c.quitDialogFirst) << c.name;
    if (l->dialogs.alert_quit) l->dialogs.alert_quit->play();  // removes the dialog, resumes nothing
    EXPECT_FALSE(l->dialogs.alert_quit) << c.name;
    if (c.hintOverTheResult) l->dialogs.alert->okay();  // the hint goes, the shift stays paused
    b.pauseButton_clicked();
    b.pauseButton_clicked();
    EXPECT_TRUE(l->paused) << c.name;
    // Calls the level directly, so the refusal is shown to lie in unPause() too and not only in
    // the buttons.
    l->unPause();
    EXPECT_TRUE(l->paused) << c.name;

    // The result's own OK still ends the shift.
    ASSERT_EQ(result->parent(), l.get()) << c.name;
    result->okay();
    EXPECT_EQ(l->closedWith, "showProfile") << c.name;
  }
}

TEST_F(Bar, AFinishedShiftsAircraftNoLongerMove) {
  auto l = start();
  auto a = fly(*l, 0, 500, 300, 500, 140, "inbound");
  l->bar.infoBar->pauseButton_clicked();
  l->dialogs.openAlert(false, "game over");
  // Without the result this second press would lift the player's pause and the aircraft would fly
  // on.
  l->bar.infoBar->pauseButton_clicked();
  double x = a->posX;
  hp.advance(2000);
  EXPECT_EQ(a->posX, x);
}

// ---------------------------------------------------------------- popups

TEST_F(Bar, ShortTextsOfPopupsAndAlertsGetALeadingNewline) {
  // A popup text below 15 characters, an alert text below 86 characters.
  struct Case {
    // The lengths sit on both sides of the two limits: 14 and 15 for popups, 85 and 86 for alerts.
    // A text of 15 gets a newline in the alert but none in the popup.
    size_t length;
    bool popupNewline;
    bool alertNewline;
  } cases[] = {{0, true, true},    {1, true, true},    {14, true, true},
               {15, false, true},  {16, false, true},  {85, false, true},
               {86, false, false}, {87, false, false}, {200, false, false}};
  auto l = start();
  for (const Case& c : cases) {
    std::string t = repeated(c.length);
    l->dialogs.openPopup(t);
    ASSERT_TRUE(l->dialogs.popup);
    EXPECT_EQ(l->dialogs.popup->text->text, c.popupNewline ? "\n" + t : t) << c.length;
    // popupText keeps the text as it was given; the newline goes only into the text shown.
    EXPECT_EQ(l->dialogs.popup->popupText, t);
    l->dialogs.openAlert(true, t);
    EXPECT_EQ(l->dialogs.alert->text->text, c.alertNewline ? "\n" + t : t) << c.length;
    EXPECT_FALSE(l->dialogs.alert->text->mouseEnabled);
    l->dialogs.alert->okay();
    // Long enough for the popup to close by itself, so the next length starts with none open.
    hp.advance(5100);
    EXPECT_FALSE(l->dialogs.popup);
  }
}

TEST_F(Bar, EveryFaceKeyShowsItsOwnPictureAndClosesOnTime) {
  const char* faces[] = {"supervisor_happy", "supervisor_neutral", "supervisor_angry",   "pilot",
                         "stewardess_happy", "stewardess_angry",   "stewardess_neutral", "stewardess_pilot"};
  auto l = start();
  std::vector<int> frames;
  for (const char* f : faces) {
    l->dialogs.openPopup("A message from the crew", f);
    ASSERT_TRUE(l->dialogs.popup);
    const platform::Clip& clip = *l->dialogs.popup->face;
    EXPECT_EQ(clip.currentFrame(), clip.asset().frameOfLabel(f)) << f;
    // Frames count from 1, so a positive number shows that the label was found in the clip.
    EXPECT_GT(clip.asset().frameOfLabel(f), 0) << f;
    frames.push_back(clip.currentFrame());
    EXPECT_EQ(l->dialogs.popup->x, 90);
    EXPECT_EQ(l->dialogs.popup->y, 1029);
    hp.advance(750);
    // The popup starts at 1029 and has risen to the bar's height, 768, after 750 ms.
    EXPECT_NEAR(l->dialogs.popup->y, 768, 1e-9);
    // 750 + 4100 = 4850 ms: the popup is fading but still there. The 250 ms below bring it to 5100
    // ms, when it must be gone.
    hp.advance(4100);
    ASSERT_TRUE(l->dialogs.popup) << f;  // fading since 4000 ms
    EXPECT_LT(l->dialogs.popup->alpha, 1);
    hp.advance(250);
    EXPECT_FALSE(l->dialogs.popup) << f;
  }
  // std::unique only drops neighbours that are equal, so the frames are sorted first. Eight left
  // over means that no two faces share a picture.
  std::sort(frames.begin(), frames.end());
  EXPECT_EQ(std::unique(frames.begin(), frames.end()) - frames.begin(), 8);  // eight faces
}

TEST_F(Bar, AnUnknownFaceKeyStillShowsTheTextAndCloses) {
  auto l = start();
  // At 21 characters the text is past the popup limit of 15, so it is expected without a leading
  // newline.
  l->dialogs.openPopup("Who is speaking here?", "controller_dog");
  ASSERT_TRUE(l->dialogs.popup);
  EXPECT_EQ(l->dialogs.popup->text->text, "Who is speaking here?");
  hp.advance(5100);
  EXPECT_FALSE(l->dialogs.popup);
}

// ---------------------------------------------------------------- alerts

TEST_F(Bar, AnAlertHasTwoLooksAndGrowsIn) {
  auto l = start();
  l->dialogs.openAlert(false, "the end", 400, 300);
  EXPECT_EQ(l->dialogs.alert->art->currentFrame(), 1);
  EXPECT_EQ(l->dialogs.alert->x, 400);
  EXPECT_EQ(l->dialogs.alert->y, 300);
  hp.advance(50);
  EXPECT_LT(l->dialogs.alert->scaleX, 2);
  hp.advance(700);
  EXPECT_DOUBLE_EQ(l->dialogs.alert->scaleX, 2);
  EXPECT_DOUBLE_EQ(l->dialogs.alert->scaleY, 2);
  // A new level, since the first one already shows a result. Frame 1 is the plain look and frame 2
  // the hint's.
  auto hint = start();
  hint->dialogs.openAlert(true, "a hint");
  EXPECT_EQ(hint->dialogs.alert->art->currentFrame(), 2);
  EXPECT_TRUE(hint->dialogs.alert->tutorial);
}

TEST_F(Bar, ATutorialExistsWhileTheNextAirportIsLocked) {
  struct Case {
    int airport;
    // The unlock entry of the airport after this one: -1 is locked, while 0 and 2 both count as
    // unlocked.
    double nextUnlock;
    bool exists;
  } cases[] = {{1, -1, true}, {1, 0, false}, {5, -1, true}, {5, 2, false}, {6, -1, false}};
  for (const Case& c : cases) {
    main->level = c.airport;
    // Airport 1 writes entry 2, and airport 5 entry 6. Airport 6 has no next airport, so nothing
    // is written and no tutorial exists.
    if (c.airport < 6) main->currentProfile.setNumber(UserProfile::kUnlocks, c.airport + 1, c.nextUnlock);
    auto l = start();
    l->dialogs.openAlert(true, "a hint");
    EXPECT_EQ(l->dialogs.alert->tutorialExists, c.exists) << c.airport << " " << c.nextUnlock;
    l->close("showProfile");
  }
}

TEST_F(Bar, SkipTutorialSetsTheRunsSkipFlagAndResumes) {
  auto l = start();
  l->dialogs.openAlert(true, "a hint");
  ASSERT_TRUE(l->dialogs.alert->skipTutorialButton);
  l->dialogs.alert->skipTutorial();
  // The flag is kept in main and not in the level, so it outlasts this shift.
  EXPECT_TRUE(main->tutorialSeen.skip);
  EXPECT_FALSE(l->paused);
  EXPECT_FALSE(l->dialogs.alert);
}

TEST_F(Bar, TheSkipLabelOfATutorialAlertTakesThePress) {
  auto l = start();
  l->dialogs.openAlert(true, "a hint");
  hp.advance(750);  // grown to its full size
  // The label sits in the lower right corner: (80, 66) in the box, scaled by 2.
  hp.tap(*main, 512 + 2 * 80, 284 + 2 * 66);
  EXPECT_TRUE(main->tutorialSeen.skip);
  EXPECT_FALSE(l->dialogs.alert);

  // Reset, so that the second half cannot pass on the flag set by the first.
  main->tutorialSeen.skip = false;
  l->dialogs.openAlert(false, "game over");  // the plain look has the press area in the same corner
  hp.advance(750);
  hp.tap(*main, 512 + 2 * 80, 284 + 2 * 66);
  EXPECT_TRUE(main->tutorialSeen.skip);
  EXPECT_EQ(l->closedWith, "showProfile");  // and then does what its OK does
}

// On both looks the skip area ends an active tutorial while one exists, sets the run's skip
// flag and then does what OK does.
TEST_F(Bar, ThePlainLookOfAChallengeResultSkipsAndLeavesForTheChallenges) {
  main->isChallenge = true;
  main->level = 3;
  // With airport 3 in play, entry 4 is the next airport; locking it makes tutorialExists true.
  main->currentProfile.setNumber(UserProfile::kUnlocks, 4, -1);  // a tutorial exists
  auto l = start();
  // Put in place by hand, so that there is an active tutorial for the skip to end.
  l->tutorial = std::make_shared<Tutorial>(*l);
  ASSERT_TRUE(l->tutorial->tutorialActive);
  l->dialogs.openAlert(false, "\nChallenge failed.  Try again?");
  ASSERT_TRUE(l->dialogs.alert->tutorialExists);
  hp.advance(750);
  hp.tap(*main, 512 + 2 * 80, 284 + 2 * 66);
  EXPECT_FALSE(l->tutorial->tutorialActive);
  EXPECT_TRUE(main->tutorialSeen.skip);
  EXPECT_EQ(l->closedWith, "challenges");
}

TEST_F(Bar, ThePlainLookWithoutATutorialStillSetsTheSkipFlagAndCloses) {
  main->level = 6;  // after airport 6 no tutorial exists
  auto l = start();
  l->tutorial = std::make_shared<Tutorial>(*l);
  l->dialogs.openAlert(false, "game over");
  EXPECT_FALSE(l->dialogs.alert->tutorialExists);
  // Called directly, so there is no need to wait for the box to grow as a tap would require.
  l->dialogs.alert->skipTutorial();
  EXPECT_TRUE(l->tutorial->tutorialActive);  // not ended: none exists
  EXPECT_TRUE(main->tutorialSeen.skip);
  EXPECT_EQ(l->closedWith, "showProfile");
}

TEST_F(Bar, AHintAnsweredUnderTheResultLeavesTheResultOpen) {
  auto l = start();
  l->dialogs.openAlert(true, "a first-time hint");
  // Both alerts are held by the test, because dialogs.alert only points to the one opened last.
  auto hint = l->dialogs.alert;
  l->dialogs.openAlert(false, "game over");
  auto result = l->dialogs.alert;
  // Closing the older hint must take away only the hint: dialogs.alert still points to the result,
  // and the shift is not resumed as it would be after a hint alone.
  hint->okay();
  EXPECT_EQ(hint->parent(), nullptr);
  EXPECT_EQ(result->parent(), l.get());
  EXPECT_EQ(l->dialogs.alert, result);
  EXPECT_TRUE(l->paused);
  result->okay();
  EXPECT_EQ(l->closedWith, "showProfile");
}

// The device life cycle: activation, deactivation (at a menu and in a level), the back key;
// on a desktop none of it is followed.
#include <gtest/gtest.h>

#include "general/Aircraft.h"
#include "general/InfoBar.h"
#include "levels/Level.h"
#include "platform/display/Stage.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"

namespace {

// A device run with a level of `key` on display for `frames` frames.
struct DeviceLevel {
  // The harness must be a device, since a desktop does not follow the life cycle. `level` is
  // fetched after the frames have run and may be empty, so a test asserts it before calling bar(),
  // which dereferences without a check.
  explicit DeviceLevel(const char* key, int frames = 24) : h({.device = true}) {
    h.start();
    h.startScreen(key);
    h.frames(frames);
    level = h.screen<Level>();
  }
  InfoBar& bar() { return *level->bar.infoBar; }
  Sounds& sounds() { return *h.main().sounds; }
  void deactivate() { h.headless().lifecycle().deactivated.emit(); }
  GameHarness h;
  std::shared_ptr<Level> level;
};

}  // namespace

// The back key is tried both ways it can come, as a life-cycle signal and as a key press; neither
// may ask for an exit here.
TEST(Lifecycle, OnADesktopTheLifeCycleIsNotFollowed) {
  GameHarness h({.device = false});
  h.start();
  auto& life = h.headless().lifecycle();
  life.deactivated.emit();
  life.activated.emit();
  life.backKey.emit();
  h.key(platform::keys::Back);
  EXPECT_EQ(h.headless().sound().stopAllCount(), 0);
  EXPECT_FALSE(life.keepAwake);
  EXPECT_FALSE(life.exitRequested);
}

TEST(Lifecycle, ActivationKeepsTheScreenAwake) {
  GameHarness h({.device = true});
  h.start();
  h.headless().lifecycle().activated.emit();
  EXPECT_TRUE(h.headless().lifecycle().keepAwake);
}

TEST(Lifecycle, BackKeyExitsFromAnyScreen) {
  // The empty key stands for the title, where start() already leaves the run, so no screen is
  // started for it.
  for (const char* key : {"", "chooseProfile", "level2"}) {
    GameHarness h({.device = true});
    h.start();
    if (*key) h.startScreen(key);
    h.key(platform::keys::Back);
    EXPECT_TRUE(h.headless().lifecycle().exitRequested) << key;
  }
  GameHarness h({.device = true});
  h.start();
  h.headless().lifecycle().backKey.emit();
  EXPECT_TRUE(h.headless().lifecycle().exitRequested);
}

TEST(Lifecycle, OtherKeysDoNotExit) {
  GameHarness h({.device = true});
  h.start();
  h.key(platform::keys::Escape);
  h.key(platform::keys::Digit1);
  EXPECT_FALSE(h.headless().lifecycle().exitRequested);
}

TEST(Lifecycle, DeactivationAtAMenuOnlyStopsTheSoundAndMusicStaysOff) {
  GameHarness h({.device = true});
  h.start();
  h.startScreen("chooseProfile");
  Sounds& s = *h.main().sounds;
  h.headless().lifecycle().deactivated.emit();
  EXPECT_EQ(h.headless().sound().stopAllCount(), 1);
  EXPECT_EQ(h.headless().sound().playingCount(), 0u);
  EXPECT_TRUE(s.musicOn);
  EXPECT_TRUE(s.soundsOn) << "the switches are untouched";
  // Drops the sounds recorded so far, so that the empty list below speaks only of the time after
  // this point.
  h.headless().sound().clearRecords();
  h.headless().lifecycle().activated.emit();
  h.advance(1000);
  EXPECT_TRUE(h.headless().sound().plays().empty()) << "nothing restarts on return";
}

TEST(Lifecycle, DeactivationAtTheTitleOnlyStopsTheSound) {
  GameHarness h({.device = true});
  h.start();
  h.headless().lifecycle().deactivated.emit();
  EXPECT_EQ(h.headless().sound().stopAllCount(), 1);
  EXPECT_TRUE(h.main().sounds->soundsOn);
}

TEST(Lifecycle, DeactivationInARunningLevelPausesItAndSilencesEffects) {
  DeviceLevel run("level1");
  auto& h = run.h;
  auto& level = run.level;
  ASSERT_TRUE(level && level->bar.infoBar);
  Sounds& s = run.sounds();
  // Voice is off while music and effects stay on: the saved copies must keep that difference, and
  // the resume at the end must not turn the radio on.
  s.voiceOn = false;  // the player had silenced the radio
  run.deactivate();

  EXPECT_TRUE(level->paused);
  InfoBar& bar = run.bar();
  EXPECT_EQ(bar.pauseButton->currentFrame(), 2);
  EXPECT_TRUE(bar.saveSoundPreferences_music);
  // Order matters here: pausing saves the switches, and only then are effects turned off. The
  // other way round, false would be saved and the resume would leave the effects off.
  EXPECT_TRUE(bar.saveSoundPreferences_sounds) << "saved before effects were switched off";
  EXPECT_FALSE(bar.saveSoundPreferences_voice);
  EXPECT_FALSE(s.soundsOn);
  EXPECT_EQ(bar.soundButton->currentFrame(), 2);
  EXPECT_FALSE(s.musicPlaying());
  for (auto& a : level->pool.aircraft) EXPECT_FALSE(a->soundOn);
  EXPECT_GE(h.headless().sound().stopAllCount(), 1);

  // Coming back resumes nothing: the level stays paused until the player presses pause.
  h.headless().lifecycle().activated.emit();
  h.frames(5);
  EXPECT_TRUE(level->paused);
  // The player's resume restores the switches saved when the level was paused.
  bar.pauseButton_clicked();
  EXPECT_FALSE(level->paused);
  EXPECT_TRUE(s.soundsOn);
  EXPECT_FALSE(s.voiceOn);
}

// Follows one switch: music is off when the player pauses, so false is saved; it is then set to
// true, and deactivation, finding the level already paused, must not save again. The resume puts
// false back, which is what the last check looks for.
TEST(Lifecycle, DeactivationInALevelThePlayerPausedKeepsTheSavedPreferences) {
  DeviceLevel run("level3");
  ASSERT_TRUE(run.level && run.level->bar.infoBar);
  InfoBar& bar = run.bar();
  Sounds& s = run.sounds();
  s.musicOn = false;
  bar.pauseButton_clicked();  // the player pauses
  ASSERT_TRUE(run.level->paused);
  s.musicOn = true;  // changed after the pause: must not reach the saved preferences
  run.deactivate();
  EXPECT_FALSE(bar.saveSoundPreferences_music) << "no saved preference changes";
  EXPECT_TRUE(bar.saveSoundPreferences_sounds);
  EXPECT_FALSE(s.soundsOn) << "effects are switched off";
  EXPECT_EQ(bar.soundButton->currentFrame(), 2);
  bar.pauseButton_clicked();  // resume
  EXPECT_TRUE(s.soundsOn) << "the saved switches come back";
  EXPECT_FALSE(s.musicOn);
}

TEST(Lifecycle, DeactivationWithEffectsAlreadyOffLeavesTheSoundButton) {
  DeviceLevel run("level1", 2);
  ASSERT_TRUE(run.level && run.level->bar.infoBar);
  // This handler is a toggle, so deactivation has to look at soundsOn first: pressing the button
  // blindly would turn the effects on again.
  run.bar().soundButton_clicked();  // effects off
  ASSERT_FALSE(run.sounds().soundsOn);
  run.deactivate();
  EXPECT_FALSE(run.sounds().soundsOn) << "not toggled back on";
  EXPECT_EQ(run.bar().soundButton->currentFrame(), 2);
}

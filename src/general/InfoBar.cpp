/*
 * Builds the bar from one table of rows and turns clicks on its buttons into changes to the level
 * and the sound switches. The constructor walks the table to create and place the pieces; init,
 * run once the bar has been added, walks it again to connect the handlers and then sets the
 * opening frames from the current state. On the pause, music, sound and voice buttons frame 1
 * means running or on and frame 2 paused or off. Pausing stores the three sound switches in the
 * bar, and resuming puts them back.
 */
#include "general/InfoBar.h"

#include "general/Aircraft.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/Platform.h"
#include "sounds/Sounds.h"

namespace {

std::shared_ptr<platform::TextField> counterField(double x, double y, double width) {
  auto t = std::make_shared<platform::TextField>();
  t->x = x;
  t->y = y;
  t->width = width;
  t->height = 20;
  t->format.font = "Verdana";
  t->format.size = 14;
  t->format.color = 0xFFFFFF;
  t->mouseEnabled = false;
  return t;
}

}  // namespace

// The bar's layout, in the order its pieces are added: the art, the four counters, the
// rank badge, the mood needle, the new-best mark and the five buttons (left of the info
// box's corner). Places are in the bar's space (its origin on the field's bottom edge).
const std::vector<InfoBar::Row> InfoBar::layout = {
    {.kind = Kind::Picture, .art = "InfoBar", .clip = &InfoBar::art},
    {.kind = Kind::Counter, .x = 120, .y = -28, .width = 90, .text = &InfoBar::departuresText},
    {.kind = Kind::Counter, .x = 230, .y = -28, .width = 90, .text = &InfoBar::arrivalsText},
    {.kind = Kind::Counter, .x = 340, .y = -28, .width = 90, .text = &InfoBar::crashesText},
    {.kind = Kind::Counter, .x = 450, .y = -28, .width = 120, .text = &InfoBar::salaryText},
    {.kind = Kind::Picture, .art = "RankBadge", .x = 40, .y = -24, .clip = &InfoBar::rank},
    {.kind = Kind::Picture, .art = "MoodNeedle", .x = 610, .y = -24, .clip = &InfoBar::needle},
    {.kind = Kind::Picture, .art = "NewHighScore", .x = 540, .y = -48, .clip = &InfoBar::newHighScore},
    {.kind = Kind::Button,
     .art = "PauseButton",
     .x = 690,
     .y = -24,
     .clip = &InfoBar::pauseButton,
     .onClick = &InfoBar::pauseButton_clicked},
    {.kind = Kind::Button,
     .art = "MusicButton",
     .x = 732,
     .y = -24,
     .clip = &InfoBar::musicButton,
     .onClick = &InfoBar::musicButton_clicked},
    {.kind = Kind::Button,
     .art = "SoundButton",
     .x = 774,
     .y = -24,
     .clip = &InfoBar::soundButton,
     .onClick = &InfoBar::soundButton_clicked},
    {.kind = Kind::Button,
     .art = "VoiceButton",
     .x = 816,
     .y = -24,
     .clip = &InfoBar::voiceButton,
     .onClick = &InfoBar::voiceButton_clicked},
    {.kind = Kind::Button,
     .art = "MenuButton",
     .x = 858,
     .y = -24,
     .clip = &InfoBar::menuButton,
     .onPress = &InfoBar::menuButton_pressed,
     .onRelease = &InfoBar::menuButton_released},
};

// Each row's member pointer names the field that receives the new piece, so one loop fills them
// all. Row order is also the stacking order: the art comes first and so lies beneath the rest.
InfoBar::InfoBar(Level& l) : level(&l) {
  auto& catalog = l.platform().catalog;
  for (const Row& row : layout) {
    if (row.kind == Kind::Counter) {
      this->*row.text = counterField(row.x, row.y, row.width);
      addChild(this->*row.text);
      // A counter row leaves clip null, so it must not reach the code below, which writes through
      // that pointer.
      continue;
    }
    auto clip = std::make_shared<platform::Clip>(catalog, row.art);
    clip->x = row.x;
    clip->y = row.y;
    if (row.kind == Kind::Picture) clip->mouseEnabled = false;
    if (row.kind == Kind::Button) clip->useHandCursor = true;
    this->*row.clip = clip;
    addChild(clip);
  }
  // main stays null until init has run, which is why the button handlers test it before asking for
  // the sounds.
  added.connect(l.scope(), [this] { init(); });
}

void InfoBar::init() {
  // Without this guard a second adding would connect each handler again, and one click would then
  // toggle a switch twice and leave it as it was.
  if (initDone_) return;
  initDone_ = true;
  main = &level->main();
  const platform::Scope& s = level->scope();
  for (const Row& row : layout) {
    if (row.kind != Kind::Button) continue;
    platform::Clip& button = *(this->*row.clip);
    // A row sets just the handlers it needs: the menu button has press and release, the other four
    // have click. The member pointer is captured by value because the loop's variables are gone
    // when the event comes.
    if (auto handler = row.onClick)
      button.click.connect(s, [this, handler](platform::PointerEvent&) { (this->*handler)(); });
    if (auto handler = row.onPress)
      button.press.connect(s, [this, handler](platform::PointerEvent&) { (this->*handler)(); });
    if (auto handler = row.onRelease)
      button.release.connect(s, [this, handler](platform::PointerEvent&) { (this->*handler)(); });
  }

  Sounds* sounds = main->sounds.get();
  menuButton->gotoAndStop(1);
  // A level that is already paused when the bar is added starts with frame 2, so the next click
  // resumes it. Without a Sounds object the three sound buttons below show as on.
  pauseButton->gotoAndStop(level->paused ? 2 : 1);
  musicButton->gotoAndStop(!sounds || sounds->musicOn ? 1 : 2);
  soundButton->gotoAndStop(!sounds || sounds->soundsOn ? 1 : 2);
  voiceButton->gotoAndStop(!sounds || sounds->voiceOn ? 1 : 2);
  rank->gotoAndStop(1);
  needle->gotoAndStop(9);
  level->bar.updateInfoBar();
}

void InfoBar::pauseButton_clicked() {
  Sounds* sounds = main ? main->sounds.get() : nullptr;
  if (!level->paused) {
    level->pause();
    pauseButton->gotoAndStop(2);
    if (sounds) {
      // The switches are copied before stopAll, so that resuming restores the state from before
      // the pause whatever stopAll does to them.
      saveSoundPreferences_music = sounds->musicOn;
      saveSoundPreferences_sounds = sounds->soundsOn;
      saveSoundPreferences_voice = sounds->voiceOn;
      sounds->stopAll();
    }
    return;
  }
  // The button's frame tells the two kinds of pause apart: frame 2 is set by this handler, or by
  // init for a level found paused, while a dialog's pause leaves it at 1.
  if (pauseButton->currentFrame() == 1) return;  // paused by a dialog, not by the player
  if (level->dialogs.shiftResultShown) return;   // the shift is over: nothing resumes it
  level->unPause();
  pauseButton->gotoAndStop(1);
  if (sounds) {
    // All three switches go back before the music is handled, since the test below reads the
    // restored musicOn.
    sounds->musicOn = saveSoundPreferences_music;
    sounds->soundsOn = saveSoundPreferences_sounds;
    sounds->voiceOn = saveSoundPreferences_voice;
    // Music switched on during the pause stops again when the switch returns to off.
    if (sounds->musicOn)
      sounds->startMusic(level->airport());
    else
      sounds->stopMusic();
  }
}

void InfoBar::musicButton_clicked() {
  Sounds* sounds = main ? main->sounds.get() : nullptr;
  if (!sounds) return;
  if (sounds->musicOn) {
    sounds->musicOn = false;
    musicButton->gotoAndStop(2);
    sounds->stopMusic();
  } else {
    sounds->musicOn = true;
    musicButton->gotoAndStop(1);
    sounds->startMusic(level->airport());
  }
}

void InfoBar::soundButton_clicked() {
  Sounds* sounds = main ? main->sounds.get() : nullptr;
  if (!sounds) return;
  if (sounds->soundsOn) {
    sounds->soundsOn = false;
    soundButton->gotoAndStop(2);
    sounds->stopSounds();
    // Slots of the pool can be empty, hence the test. Aircraft and crash sounds are cancelled one
    // by one in addition to stopSounds.
    for (auto& a : level->pool.aircraft)
      if (a) a->cancelAircraftSound();
    sounds->cancelCrashSound();
  } else {
    // Switching on restarts nothing here: the sounds cut off earlier stay silent, unlike music,
    // which starts again at once.
    sounds->soundsOn = true;
    soundButton->gotoAndStop(1);
  }
}

void InfoBar::voiceButton_clicked() {
  Sounds* sounds = main ? main->sounds.get() : nullptr;
  if (!sounds) return;
  if (sounds->voiceOn) {
    sounds->voiceOn = false;
    voiceButton->gotoAndStop(2);
    sounds->stopVoices();
  } else {
    sounds->voiceOn = true;
    voiceButton->gotoAndStop(1);
  }
}

void InfoBar::menuButton_pressed() {
  menuButton->gotoAndStop(2);
}

void InfoBar::menuButton_released() {
  // The frame goes back before the test, so the button springs up even when no dialog opens. The
  // flag is set before the dialog is asked for, and while it stays true another release opens no
  // second one.
  menuButton->gotoAndStop(1);
  // Once the shift's result is on screen its own OK is the way out; a quit dialog over it
  // could only offer to resume a finished shift.
  if (!menuAlertOpen && !level->dialogs.shiftResultShown) {
    menuAlertOpen = true;
    level->dialogs.openAlert_quit();
  }
}

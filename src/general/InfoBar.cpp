#include "general/InfoBar.h"

#include "general/Aircraft.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/Platform.h"
#include "sounds/Sounds.h"

namespace {

std::shared_ptr<platform::TextField> counterField(double x) {
  auto t = std::make_shared<platform::TextField>();
  t->x = x;
  t->y = -28;
  t->width = 90;
  t->height = 20;
  t->format.font = "Verdana";
  t->format.size = 14;
  t->format.color = 0xFFFFFF;
  t->mouseEnabled = false;
  return t;
}

}  // namespace

InfoBar::InfoBar(Level& l) : level(&l) {
  auto& catalog = l.platform().catalog;
  art = std::make_shared<platform::Clip>(catalog, "InfoBar");
  art->mouseEnabled = false;
  addChild(art);
  departuresText = counterField(120);
  arrivalsText = counterField(230);
  crashesText = counterField(340);
  salaryText = counterField(450);
  salaryText->width = 120;
  for (auto& t : {departuresText, arrivalsText, crashesText, salaryText}) addChild(t);
  rank = std::make_shared<platform::Clip>(catalog, "RankBadge");
  rank->x = 40;
  rank->y = -24;
  needle = std::make_shared<platform::Clip>(catalog, "MoodNeedle");
  needle->x = 610;
  needle->y = -24;
  newHighScore = std::make_shared<platform::Clip>(catalog, "NewHighScore");
  newHighScore->x = 540;
  newHighScore->y = -48;
  for (auto& c : {rank, needle, newHighScore}) {
    c->mouseEnabled = false;
    addChild(c);
  }
  const char* names[] = {"PauseButton", "MusicButton", "SoundButton", "VoiceButton", "MenuButton"};
  std::shared_ptr<platform::Clip>* buttons[] = {&pauseButton, &musicButton, &soundButton, &voiceButton,
                                                &menuButton};
  for (int i = 0; i < 5; ++i) {
    *buttons[i] = std::make_shared<platform::Clip>(catalog, names[i]);
    (*buttons[i])->x = 690 + 42 * i;  // left of the info box's corner
    (*buttons[i])->y = -24;
    (*buttons[i])->useHandCursor = true;
    addChild(*buttons[i]);
  }
  added.connect(l.scope(), [this] { init(); });
}

void InfoBar::init() {
  if (initDone_) return;
  initDone_ = true;
  main = &level->main();
  const platform::Scope& s = level->scope();
  pauseButton->click.connect(s, [this](platform::PointerEvent&) { pauseButton_clicked(); });
  musicButton->click.connect(s, [this](platform::PointerEvent&) { musicButton_clicked(); });
  soundButton->click.connect(s, [this](platform::PointerEvent&) { soundButton_clicked(); });
  voiceButton->click.connect(s, [this](platform::PointerEvent&) { voiceButton_clicked(); });
  menuButton->press.connect(s, [this](platform::PointerEvent&) { menuButton_pressed(); });
  menuButton->release.connect(s, [this](platform::PointerEvent&) { menuButton_released(); });

  Sounds* sounds = main->sounds.get();
  menuButton->gotoAndStop(1);
  pauseButton->gotoAndStop(level->paused ? 2 : 1);
  musicButton->gotoAndStop(!sounds || sounds->musicOn ? 1 : 2);
  soundButton->gotoAndStop(!sounds || sounds->soundsOn ? 1 : 2);
  voiceButton->gotoAndStop(!sounds || sounds->voiceOn ? 1 : 2);
  rank->gotoAndStop(1);
  needle->gotoAndStop(9);
  level->updateInfoBar();
}

void InfoBar::pauseButton_clicked() {
  Sounds* sounds = main ? main->sounds.get() : nullptr;
  if (!level->paused) {
    level->pause();
    pauseButton->gotoAndStop(2);
    if (sounds) {
      saveSoundPreferences_music = sounds->musicOn;
      saveSoundPreferences_sounds = sounds->soundsOn;
      saveSoundPreferences_voice = sounds->voiceOn;
      sounds->stopAll();
    }
    return;
  }
  if (pauseButton->currentFrame() == 1) return;  // paused by a dialog, not by the player
  if (level->dialogs.shiftResultShown) return;   // the shift is over: nothing resumes it
  level->unPause();
  pauseButton->gotoAndStop(1);
  if (sounds) {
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
    for (auto& a : level->pool.aircraft)
      if (a) a->cancelAircraftSound();
    sounds->cancelCrashSound();
  } else {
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
  menuButton->gotoAndStop(1);
  // Once the shift's result is on screen its own OK is the way out; a quit dialog over it
  // could only offer to resume a finished shift.
  if (!menuAlertOpen && !level->dialogs.shiftResultShown) {
    menuAlertOpen = true;
    level->dialogs.openAlert_quit();
  }
}

#pragma once
// The in-game bar along the bottom of the field: the shift's counters and salary, the
// rank badge, the passenger-mood needle, the new-best mark and five buttons (pause,
// music, sound effects, voice, menu).
#include <memory>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

class Level;
class Main;

class InfoBar : public platform::Sprite {
 public:
  // A piece of the bar: a counter (a text of the row's width), a picture or a button (a
  // picture that shows the hand and answers the pointer through its handlers).
  enum class Kind { Counter, Picture, Button };
  struct Row {
    Kind kind;
    const char* art = "";
    double x = 0, y = 0;
    double width = 0;
    std::shared_ptr<platform::TextField> InfoBar::*text = nullptr;
    std::shared_ptr<platform::Clip> InfoBar::*clip = nullptr;
    void (InfoBar::*onClick)() = nullptr;
    void (InfoBar::*onPress)() = nullptr;
    void (InfoBar::*onRelease)() = nullptr;
  };
  // The bar's pieces in the order they are added; a new button is a row with its handler.
  static const std::vector<Row> layout;

  explicit InfoBar(Level& level);

  std::shared_ptr<platform::Clip> art;
  std::shared_ptr<platform::TextField> departuresText, arrivalsText, crashesText, salaryText;
  std::shared_ptr<platform::Clip> rank;
  std::shared_ptr<platform::Clip> needle;
  std::shared_ptr<platform::Clip> newHighScore;
  std::shared_ptr<platform::Clip> pauseButton, musicButton, soundButton, voiceButton, menuButton;
  Level* level;
  Main* main = nullptr;
  bool saveSoundPreferences_music = true;
  bool saveSoundPreferences_sounds = true;
  bool saveSoundPreferences_voice = true;
  bool menuAlertOpen = false;

  void init();
  void pauseButton_clicked();
  void musicButton_clicked();
  void soundButton_clicked();
  void voiceButton_clicked();
  void menuButton_pressed();
  void menuButton_released();

 private:
  bool initDone_ = false;
};

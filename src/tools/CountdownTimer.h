#pragma once
// The countdown of a challenge strip: the time left as minutes and seconds ("04:59"), run on
// the clock of milliseconds since start (not on frames). It starts when it is added to its
// strip, can be paused and resumed by the level, and tells the strip's level once, through
// countdownTimerComplete, that the time is up; it then shows "0:00" for good. It ignores the
// level's paused flag: only the level's explicit pause and unPause calls stop it.
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

class InfoBarOverlay;

class CountdownTimer : public platform::Sprite {
 public:
  // The length in whole seconds.
  explicit CountdownTimer(int numSeconds);

  std::shared_ptr<platform::Clip> art;
  std::shared_ptr<platform::TextField> time_txt;
  InfoBarOverlay* infoBarOverlay = nullptr;
  double numSeconds;            // the length in milliseconds
  double targetTime = 0;        // ms since start at which the time left is zero
  double currentTime = 0;       // the clock at the last update
  double timeLeft = 0;          // ms left at the last update
  double rememberTimeLeft = 0;  // ms left kept by a pause

  // On being added to the strip: the target time and the per-frame updates.
  void init();
  // One per-frame update of a running countdown.
  void eachFrame();
  void timeUp();
  void pause();
  void unPause();

  enum class State { Waiting, Running, Paused, Ended };
  State state() const { return state_; }

  // The running display of a time left in ms: whole minutes and seconds, each below 10
  // with a leading "0" ("04:59", "00:01", "12:00").
  static std::string runningText(double msLeft);
  static constexpr const char* endText = "0:00";

 private:
  void show(const std::string& text);
  void startUpdates();
  State state_ = State::Waiting;
  platform::Connection frameConnection_;
};

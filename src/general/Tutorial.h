#pragma once
// The timed chain of first-shift hints of airports 1 and 5: one popup every 8 seconds.
#include <memory>

#include "platform/core/Scheduler.h"

class Level;

class Tutorial {
 public:
  explicit Tutorial(Level& level);
  Level* level;
  std::shared_ptr<platform::Timer> timer;
  bool tutorialActive = true;
  int step = 0;  // the last step shown

  static constexpr double stepMs = 8000;

  void nextStep();
  void restartTutorialTimer();
  void killTutorial();

 private:
  void startTimer();
};

#pragma once
// The timed chain of first-shift hints of airports 1 and 5: one step every 8 seconds from
// the chain's start, seven steps, the last of which ends the chain.
#include <memory>

#include "platform/core/Scheduler.h"

class Level;

class Tutorial {
 public:
  // Runs step 1 at once.
  explicit Tutorial(Level& level);
  // A replaced chain leaves no step behind.
  ~Tutorial();
  Tutorial(const Tutorial&) = delete;
  Tutorial& operator=(const Tutorial&) = delete;
  Level* level;
  std::shared_ptr<platform::Timer> timer;  // the pending step's timer; none once ended
  bool tutorialActive = false;
  int step = 0;  // the last step run

  static constexpr double stepMs = 8000;
  static constexpr int stepCount = 7;

  void tutorial1();
  void tutorial2();
  void tutorial3();
  void tutorial4();
  void tutorial5();
  void tutorial6();
  void tutorial7();

  // Starts the step timer when it is not running; a running timer goes on unchanged, so
  // the steps keep their rhythm from the chain's start.
  void restartTutorialTimer();
  // Ends the chain at once: the pending step will not run.
  void killTutorial();
  // Clears tutorialActive and drops the timer (also the chain's natural end).
  void remove();

 private:
  // Shows step n's hint for the airport, if it has one; steps 1 to 6 then wait for step
  // n + 1, step 7 ends the chain.
  void runStep(int n);
};

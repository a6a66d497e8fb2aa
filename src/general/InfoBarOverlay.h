#pragma once
// The challenge strip along the bottom of the play field, just above the in-game bar: a
// caption that names the goal's measure and a value that the challenge rewrites as the
// goal advances; with a countdown wanted, it makes the countdown once its start delay has
// run out. The strip knows nothing of goals and takes no pointer input. A level holding
// one is a challenge.
#include <memory>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

class Level;
class CountdownTimer;

class InfoBarOverlay : public platform::Sprite {
 public:
  // Keeps its arguments; nothing happens until the strip is added to a displayed level.
  InfoBarOverlay(bool includeTimer, int timerLength, double timerInitialDelay, std::string labelText,
                 std::string valueText);

  std::shared_ptr<platform::Clip> art;
  std::shared_ptr<platform::TextField> label;
  std::shared_ptr<platform::TextField> value;
  std::shared_ptr<CountdownTimer> countdownTimer;  // once made
  Level* level = nullptr;                          // the level it was added to
  bool includeTimer;
  int timerLength;           // seconds
  double timerInitialDelay;  // ms between showing the strip and making the countdown
  std::string labelText;
  std::string valueText;
  std::shared_ptr<platform::Timer> beginTimer;

  // On being added to a level: the start delay (with a countdown), then caption and value.
  void init();
  // End of the start delay: the countdown, placed at (6, -70) in the strip.
  void beginTimerHandler();
  // Shows a new value (a count as plain decimal, or nothing).
  void setValue(const std::string& text);
  void setValue(double count);

 private:
  // Tells the level's watcher of the strip's texts when they differ from the last told.
  void report();
  platform::Connection beginConnection_;
  std::string reported_;
  bool reportedOnce_ = false;
  bool initDone_ = false;
};

/*
 * Counts down on the info bar of a level and tells the level when time is up. Being added to the
 * bar starts it, and a frame callback then recomputes the time left from a fixed target time, so
 * uneven frames add no drift. The state goes from Waiting to Running, back and forth with Paused,
 * and finally to Ended; each step checks it, which makes repeated calls harmless.
 */
#include "tools/CountdownTimer.h"

#include <cmath>

#include "general/InfoBarOverlay.h"
#include "levels/Level.h"
#include "platform/Platform.h"

// numSeconds holds milliseconds despite its name, like the other times here: 90 becomes 90000.
CountdownTimer::CountdownTimer(int seconds) : numSeconds(seconds * 1000.0) {
  time_txt = std::make_shared<platform::TextField>();
  time_txt->name = "time_txt";
  time_txt->x = 22;  // right of the stopwatch drawn in the box
  time_txt->y = -32;
  time_txt->width = 84;
  time_txt->height = 34;
  time_txt->format.font = "Verdana";
  time_txt->format.size = 22;
  time_txt->format.bold = true;
  time_txt->format.color = 0xFFE08A;
  time_txt->format.align = platform::TextFormat::Align::Center;
  time_txt->mouseEnabled = false;
  mouseEnabled = false;
  mouseChildren = false;
  added.connect([this] { init(); });
}

void CountdownTimer::init() {
  // Being added again does not restart a countdown that has begun.
  if (state_ != State::Waiting) return;
  infoBarOverlay = dynamic_cast<InfoBarOverlay*>(parent());
  Level* level = infoBarOverlay ? infoBarOverlay->level : nullptr;
  if (!level) return;  // only a strip on a level runs a countdown
  art = std::make_shared<platform::Clip>(level->platform().catalog, "CountdownTimer");
  art->mouseEnabled = false;
  addChildAt(art, 0);
  addChild(time_txt);
  targetTime = level->platform().scheduler.now() + numSeconds;
  // Set before the first frame, so that a pause coming earlier still remembers the full length.
  timeLeft = rememberTimeLeft = numSeconds;
  // Until the first update (one frame at most) the full length shows.
  show(runningText(numSeconds));
  startUpdates();
}

void CountdownTimer::startUpdates() {
  Level* level = infoBarOverlay->level;
  state_ = State::Running;
  frameConnection_ = level->platform().scheduler.onFrame(level->scope(), [this] { eachFrame(); });
}

void CountdownTimer::eachFrame() {
  if (state_ != State::Running) return;
  currentTime = infoBarOverlay->level->platform().scheduler.now();
  timeLeft = targetTime - currentTime;
  // Ends once a second or less is left, so "00:01" is the lowest running text: a 60-second
  // countdown finishes about 59 seconds after its start.
  if (timeLeft <= 1000) {
    timeUp();
    return;
  }
  show(runningText(timeLeft));
}

void CountdownTimer::timeUp() {
  if (state_ == State::Ended) return;
  auto keep = self<CountdownTimer>();  // the level's hook may take the strip off
  // Set ahead of the level's hook, so a call back into timeUp returns at once and the level is
  // told only once.
  state_ = State::Ended;
  frameConnection_.disconnect();
  Level* level = infoBarOverlay ? infoBarOverlay->level : nullptr;
  if (level && !level->isClosed()) level->countdownTimerComplete();
  show(endText);
}

void CountdownTimer::pause() {
  if (state_ != State::Running) return;
  state_ = State::Paused;
  frameConnection_.disconnect();
  // The time since the last update is not counted: a pause gives back less than a frame.
  rememberTimeLeft = timeLeft;
}

void CountdownTimer::unPause() {
  if (state_ != State::Paused) return;
  // The target moves by the length of the pause: with 40000 ms remembered and the clock at 500000,
  // it becomes 540000.
  targetTime = infoBarOverlay->level->platform().scheduler.now() + rememberTimeLeft;
  startUpdates();
}

std::string CountdownTimer::runningText(double msLeft) {
  // Rounds down to whole seconds: 61999 ms gives 61 and shows "01:01".
  long total = static_cast<long>(std::floor(msLeft / 1000));
  if (total < 0) total = 0;
  long minutes = total / 60;
  long seconds = total % 60;
  auto two = [](long v) {
    const std::string digits = std::to_string(v);  // named: see Sounds::wordClip
    return (v < 10 ? "0" : "") + digits;
  };
  return two(minutes) + ":" + two(seconds);
}

void CountdownTimer::show(const std::string& text) {
  // Called on each frame, but the text and the level's observer change only when the shown second
  // does.
  if (time_txt->text == text) return;
  time_txt->text = text;
  if (infoBarOverlay && infoBarOverlay->level) infoBarOverlay->level->observe("countdown", {text});
}

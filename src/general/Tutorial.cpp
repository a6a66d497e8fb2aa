/*
 * Runs the hints as a chain in which each step shows its text and sets a one-shot timer for the
 * next. The chain ends after the last step, by killTutorial(), or when a step finds the level
 * closed.
 */
#include "general/Tutorial.h"

#include "flightPlans/AirportRecord.h"
#include "levels/Level.h"
#include "platform/Platform.h"

Tutorial::Tutorial(Level& l) : level(&l) {
  tutorial1();
  tutorialActive = true;
}

Tutorial::~Tutorial() {
  // The timer's handler holds a plain this, so it must not fire after destruction.
  if (timer) timer->stop();
}

void Tutorial::tutorial1() {
  runStep(1);
}
void Tutorial::tutorial2() {
  runStep(2);
}
void Tutorial::tutorial3() {
  runStep(3);
}
void Tutorial::tutorial4() {
  runStep(4);
}
void Tutorial::tutorial5() {
  runStep(5);
}
void Tutorial::tutorial6() {
  runStep(6);
}
void Tutorial::tutorial7() {
  runStep(7);
}

void Tutorial::runStep(int n) {
  if (level->isClosed()) return;
  step = n;
  const auto& hints = level->airportRecord().tutorialHints;
  // A step without a hint shows nothing but still keeps its 8 seconds.
  if (n <= static_cast<int>(hints.size()) && hints[n - 1].text)
    level->dialogs.openPopup(hints[n - 1].text, hints[n - 1].face);
  if (n >= stepCount) {
    remove();
    return;
  }
  static void (Tutorial::*const next[stepCount - 1])() = {&Tutorial::tutorial2, &Tutorial::tutorial3,
                                                          &Tutorial::tutorial4, &Tutorial::tutorial5,
                                                          &Tutorial::tutorial6, &Tutorial::tutorial7};
  // Entry 0 is tutorial2, so step n finds its successor at n - 1.
  auto stepFn = next[n - 1];
  timer = level->platform().scheduler.createTimer(level->scope(), stepMs, 1);
  timer->timer.connect(level->scope(), [this, stepFn] { (this->*stepFn)(); });
  timer->start();
}

void Tutorial::restartTutorialTimer() {
  if (timer) timer->start();  // does nothing while it runs
}

void Tutorial::killTutorial() {
  // remove() only lets go of the timer, so it is stopped first.
  if (timer) timer->stop();
  remove();
}

void Tutorial::remove() {
  tutorialActive = false;
  timer = nullptr;
}

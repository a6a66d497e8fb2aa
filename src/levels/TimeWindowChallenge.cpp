/*
 * Keeps a queue of event times, compares its oldest with its newest at each event to decide the
 * win, and thins it on each tick.
 */
#include "levels/TimeWindowChallenge.h"

#include "general/InfoBarOverlay.h"
#include "platform/Platform.h"

TimeWindowChallenge::TimeWindowChallenge(Main& main, int number, int needed, double windowMs)
    : ChallengeShift(main, number), needed(needed), windowMs(windowMs) {}

void TimeWindowChallenge::stamp() {
  planeTimerArray.push_back(platform().scheduler.now());
  // The length before the trim: one more than needed shows until the next tick.
  if (InfoBarOverlay* s = strip()) s->setValue(static_cast<int>(planeTimerArray.size()));
  // Trimmed before the test, so the front is the oldest stamp that counts: with needed 3 and a
  // 1000 ms window, stamps 0, 900, 1500 and 1800 lose the 0 and win on 1800 - 900 = 900.
  if (static_cast<int>(planeTimerArray.size()) > needed) planeTimerArray.pop_front();
  if (static_cast<int>(planeTimerArray.size()) == needed &&
      planeTimerArray.back() - planeTimerArray.front() < windowMs)
    succeed();
}

void TimeWindowChallenge::goalTick() {
  if (!planeTimerArray.empty() && platform().scheduler.now() - planeTimerArray.front() > windowMs)
    planeTimerArray.pop_front();
  if (InfoBarOverlay* s = strip()) s->setValue(static_cast<int>(planeTimerArray.size()));
}

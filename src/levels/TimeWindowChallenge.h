#pragma once
// The sliding time window of challenges 1, 8 and 9: the clock readings of the most recent
// events (touchdowns or collisions), oldest first. The challenge is won at the event that
// makes its `needed` latest events lie less than `windowMs` apart, first to last. Each
// tick that is not lost drops at most one stamp grown older than the window and shows how
// many the window holds; the clock runs on through pauses, so paused time counts.
#include <deque>

#include "levels/ChallengeShift.h"

class TimeWindowChallenge : public ChallengeShift {
 public:
  TimeWindowChallenge(Main& main, int number, int needed, double windowMs);

  // The stamps, ms since start, oldest first.
  std::deque<double> planeTimerArray;
  const int needed;
  const double windowMs;

  // One event: its stamp, the strip, and the success test.
  void stamp();

 protected:
  void goalTick() override;
};

#pragma once
// Challenge 2, played on airport 3: five minutes of play without a single crash. The
// countdown's end is the success; the frame's crash rule is the failure.
#include "levels/ChallengeShift.h"

class Challenge2 : public ChallengeShift {
 public:
  explicit Challenge2(Main& main) : ChallengeShift(main, 2) {}
  void countdownTimerComplete() override { succeed(); }
};

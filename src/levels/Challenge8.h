#pragma once
// Challenge 8, played on airport 3: make 3 collisions happen within any 30 seconds. Crashes
// are its goal, so no crash rule fails it.
#include "levels/TimeWindowChallenge.h"

class Challenge8 : public TimeWindowChallenge {
 public:
  static constexpr int crashesNeeded = 3;
  static constexpr double window = 30000;

  explicit Challenge8(Main& main) : TimeWindowChallenge(main, 8, crashesNeeded, window) {}

  void crashCounter() override { stamp(); }
};

#pragma once
// Challenge 9, played on airport 3: make 10 collisions happen within any 5 minutes. Crashes
// are its goal, so no crash rule fails it.
#include "levels/TimeWindowChallenge.h"

class Challenge9 : public TimeWindowChallenge {
 public:
  static constexpr int crashesNeeded = 10;
  static constexpr double window = 300000;

  explicit Challenge9(Main& main) : TimeWindowChallenge(main, 9, crashesNeeded, window) {}

  void crashCounter() override { stamp(); }
};

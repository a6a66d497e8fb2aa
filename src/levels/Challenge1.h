#pragma once
// Challenge 1, played on airport 3: land 5 aircraft within any 30 seconds. The event is a
// touchdown (a runway threshold, the water, a helicopter at its pad on its route); the
// frame's crash rule fails it.
#include "levels/TimeWindowChallenge.h"

class Challenge1 : public TimeWindowChallenge {
 public:
  static constexpr int landingsNeeded = 5;
  static constexpr double window = 30000;

  explicit Challenge1(Main& main) : TimeWindowChallenge(main, 1, landingsNeeded, window) {}

  void planeCounter() override { stamp(); }
};

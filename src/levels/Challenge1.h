#pragma once
// Challenge 1, played on airport 3: the challenge frame with its row; its goal is yet to come.
#include "levels/ChallengeShift.h"

class Challenge1 : public ChallengeShift {
 public:
  explicit Challenge1(Main& main) : ChallengeShift(main, 1) {}
};

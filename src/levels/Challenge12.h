#pragma once
// Challenge 12, played on airport 1: the challenge frame with its row; its goal is yet to come.
#include "levels/ChallengeShift.h"

class Challenge12 : public ChallengeShift {
 public:
  explicit Challenge12(Main& main) : ChallengeShift(main, 12) {}
};

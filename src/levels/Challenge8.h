#pragma once
// Challenge 8, played on airport 3: the challenge frame with its row; its goal is yet to come.
#include "levels/ChallengeShift.h"

class Challenge8 : public ChallengeShift {
 public:
  explicit Challenge8(Main& main) : ChallengeShift(main, 8) {}
};

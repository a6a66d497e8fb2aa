#pragma once
// Challenge 5, played on airport 3: the challenge frame with its row; its goal is yet to come.
#include "levels/ChallengeShift.h"

class Challenge5 : public ChallengeShift {
 public:
  explicit Challenge5(Main& main) : ChallengeShift(main, 5) {}
};

#pragma once
// Challenge 9, played on airport 3: the challenge frame with its row; its goal is yet to come.
#include "levels/ChallengeShift.h"

class Challenge9 : public ChallengeShift {
 public:
  explicit Challenge9(Main& main) : ChallengeShift(main, 9) {}
};

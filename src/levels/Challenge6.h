#pragma once
// Challenge 6, played on airport 3: the challenge frame with its row; its goal is yet to come.
#include "levels/ChallengeShift.h"

class Challenge6 : public ChallengeShift {
 public:
  explicit Challenge6(Main& main) : ChallengeShift(main, 6) {}
};

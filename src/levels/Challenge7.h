#pragma once
// Challenge 7, played on airport 3: the challenge frame with its row; its goal is yet to come.
#include "levels/ChallengeShift.h"

class Challenge7 : public ChallengeShift {
 public:
  explicit Challenge7(Main& main) : ChallengeShift(main, 7) {}
};

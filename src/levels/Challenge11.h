#pragma once
// Challenge 11, played on airport 1 at double speed (its row's speed): 50 movements. The strip shows the
// shift's movements; the success comes at the first tick with 50 or more; the frame's crash rule is the
// failure.
#include "levels/ChallengeShift.h"

class Challenge11 : public ChallengeShift {
 public:
  explicit Challenge11(Main& main) : ChallengeShift(main, 11) {}

  static constexpr int movementsToWin = 50;

 protected:
  void goalTick() override;
};

#pragma once
// Challenge 12, played on airport 1: bring three aircraft together, an aircraft flying
// into the wreck of an earlier collision while it still explodes. Crashes do not end it;
// the strip shows two aircraft per collision. The first three-way collision starts the
// 4000 ms result timer, whose end is the success.
#include "levels/ChallengeShift.h"

class Challenge12 : public ChallengeShift {
 public:
  explicit Challenge12(Main& main) : ChallengeShift(main, 12) {}

  void threeWay() override { startResultTimer(); }
  void resultTimerComplete() override { succeed(); }

 protected:
  void goalTick() override;
};

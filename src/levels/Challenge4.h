#pragma once
// Challenge 4, played on airport 3: 25 aircraft on the screen at once. The strip counts the
// arrivals that have entered (the two first ones and every primary arrival); the success
// comes at the first tick at which pool slot 24 is in use, which the lowest-free-slot rule
// reaches only with 25 aircraft active at once.
#include "levels/ChallengeShift.h"

class Challenge4 : public ChallengeShift {
 public:
  explicit Challenge4(Main& main) : ChallengeShift(main, 4) {}

  int challenge_aircraftCounter = 2;
  static constexpr int slotOfTheTwentyFifth = 24;

 protected:
  void goalTick() override;
  void primaryArrivalMade(Aircraft&) override { ++challenge_aircraftCounter; }
};

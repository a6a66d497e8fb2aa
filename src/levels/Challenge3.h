#pragma once
// Challenge 3, played on airport 3 with the airport closed: three minutes without a single
// touchdown. The strip counts the primary arrivals made since the start; the countdown's end
// is the success, a touchdown (and the frame's crash rule) a failure.
#include "levels/ChallengeShift.h"

class Challenge3 : public ChallengeShift {
 public:
  explicit Challenge3(Main& main) : ChallengeShift(main, 3) {}

  int challenge_aircraftCounter = 0;

  void countdownTimerComplete() override { succeed(); }
  // A touchdown on a runway or the water, or a helicopter reaching its pad on its route.
  void planeCounter() override;

  static constexpr const char* landedText =
      "\nWhoops!  You allowed an aircraft to land at a closed airfield. Try again?";

 protected:
  void goalTick() override;
  void primaryArrivalMade(Aircraft&) override { ++challenge_aircraftCounter; }
};

#pragma once
// Challenge 6, played on airport 3: a swarm of 15 arrivals (the two first ones and 13 from
// the primary timer, which ends after its 13th) to be landed without a collision. Only a
// tick that really puts an arrival in play counts toward the 13, so a pause delays the rest
// of the swarm but never shrinks it. The strip counts the touchdowns still needed.
#include "levels/ChallengeShift.h"

class Challenge6 : public ChallengeShift {
 public:
  static constexpr int swarmSize = 15;
  static constexpr int timerArrivals = 13;

  explicit Challenge6(Main& main) : ChallengeShift(main, 6) {}

  int arrivalCount = swarmSize;  // touchdowns still needed
  int swarmArrivals = 0;         // arrivals the swarm timer has made

  // A touchdown on a runway or the water, or a helicopter reaching its pad on its route.
  void planeCounter() override;

 protected:
  void primaryArrivalMade(Aircraft&) override;
};

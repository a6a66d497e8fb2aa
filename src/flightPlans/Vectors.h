#pragma once
// An assigned heading after a drag, and the plan every pool slot starts with. As GoAround,
// except that in a challenge the exit opens the game-ending alert instead of the fine.
#include "flightPlans/GoAround.h"

class Vectors : public GoAround {
 public:
  explicit Vectors(Aircraft& aircraft) : GoAround(aircraft) {}
  std::string routeName() const override { return "Vectors"; }

 protected:
  void exitPenalty() override;
};

#pragma once
// The jet formation of the military exercise: it enters at the top, flies down and right
// along the diagonal until it is past the right edge, turns (frame 2, the formation
// heading back) and flies back up the same line until it is past its start, then leaves
// the field. Each turn is heard as a jet fly-by. About 15 s at 24 frames a second.
#include <memory>

#include "flightPlans/airport4/RangeProp.h"

class MilitaryTraining : public RangeProp {
 public:
  static constexpr double startX = 333;
  static constexpr double startY = -110;
  static constexpr double turnBeyondX = 1224;  // past the right edge: fly back
  static constexpr double endBelowX = 325;     // back past the start: done

  explicit MilitaryTraining(PlayField& field);
  // Adds a formation on top of the level at its start, plays the fly-by and starts it.
  static std::shared_ptr<MilitaryTraining> launch(PlayField& field);

  // One frame of the pass.
  void moveMilitaryTraining();

  int militaryTrainingMotion = 5;  // pixels per frame on both axes; negative on the way back
};

#pragma once
// The UFO's flight over the field. It starts at the top-left corner and moves by its two
// speeds every frame; each speed steps 1 toward its target. The flight runs through six
// stages, each left when the UFO passes a line, which sets new speed targets: it dives
// down and right, swings up and out past the right edge, comes back leftward below the
// bottom edge, climbs back in moving right, drifts slowly right and finally shoots up
// and left through the top edge (stage 7), where it leaves the field. About 19 s.
#include <memory>

#include "flightPlans/airport4/RangeProp.h"

class UFO : public RangeProp {
 public:
  // A stage is left when x (or y) is above (or below) the limit; the new targets follow.
  struct StageExit {
    char axis;   // 'x' or 'y'
    bool above;  // leaves when the value is above the limit, else below it
    double limit;
    bool newX;  // whether xSpeedAssigned changes
    int xTarget;
    bool newY;
    int yTarget;
  };
  static const StageExit stages[6];  // the exits of stages 1 to 6
  static constexpr int finalStage = 7;

  explicit UFO(PlayField& field);
  // Adds the UFO on top of the level at the field's origin and starts its flight.
  static std::shared_ptr<UFO> launch(PlayField& field);

  // One frame: speeds toward their targets, the move, then the stage tests in order (two
  // stages may pass in one frame).
  void fly();

  int xSpeed = 30;
  int ySpeed = 30;
  int xSpeedAssigned = 20;
  int ySpeedAssigned = 20;
  int conditionCount = 1;  // the stage, 1 to 7
};

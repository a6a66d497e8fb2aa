#pragma once
// A bright flash over the whole field: an animation laid on top of the level at the field's
// origin that plays once and takes itself off the level at its frame 10.
#include <memory>

#include "flightPlans/airport4/RangeProp.h"

class LightFlash : public RangeProp {
 public:
  static constexpr int lastFrame = 10;

  explicit LightFlash(PlayField& field);
  // Adds a flash on top of the level and plays it.
  static std::shared_ptr<LightFlash> launch(PlayField& field);
};

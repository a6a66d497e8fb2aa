#pragma once
// The red glow over the range: it comes in at the right edge of the sky and drifts left,
// 2 pixels a frame, until it has gone past the left edge (about 53 s), then leaves the
// field.
#include <memory>

#include "flightPlans/airport4/RangeProp.h"

class SkyGas : public RangeProp {
 public:
  static constexpr double startX = 1024;
  static constexpr double startY = 0;
  static constexpr double driftPerFrame = 2;  // pixels left
  static constexpr double endBelowX = -1500;  // the glow's width past the left edge

  explicit SkyGas(PlayField& field);
  // Adds the glow on top of the level at its start and starts its drift.
  static std::shared_ptr<SkyGas> launch(PlayField& field);

  void animateSkyGas();
};

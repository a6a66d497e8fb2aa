#include "flightPlans/airport4/SkyGas.h"

SkyGas::SkyGas(Level& level) : RangeProp(level, "SkyGas") {}

std::shared_ptr<SkyGas> SkyGas::launch(Level& level) {
  auto glow = std::make_shared<SkyGas>(level);
  glow->placeOnTop(startX, startY);
  glow->startMoving([raw = glow.get()] { raw->animateSkyGas(); });
  return glow;
}

void SkyGas::animateSkyGas() {
  x -= driftPerFrame;
  if (x < endBelowX) finish();
}

/*
 * Shifts one picture left by a fixed step until it is out of view.
 */
#include "flightPlans/airport4/SkyGas.h"

SkyGas::SkyGas(PlayField& field) : RangeProp(field, "SkyGas") {}

std::shared_ptr<SkyGas> SkyGas::launch(PlayField& field) {
  auto glow = std::make_shared<SkyGas>(field);
  glow->placeOnTop(startX, startY);
  glow->startMoving([raw = glow.get()] { raw->animateSkyGas(); });
  return glow;
}

void SkyGas::animateSkyGas() {
  x -= driftPerFrame;
  // The test is strict: x = -1500 still stays, and the glow leaves one frame later at -1502, on
  // frame 1263.
  if (x < endBelowX) finish();
}

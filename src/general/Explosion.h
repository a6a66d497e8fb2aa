#pragma once
// The crash picture: a clip of at least 50 frames that the crashed aircraft holds as its
// body. From its frame 2 a collision with the wreck counts as a three-way crash; at frame
// 50 it stops and returns the wreck to the pool. It acts only on the flight that crashed.
#include <cstdint>

#include "platform/display/Clip.h"

class Aircraft;

class Explosion : public platform::Clip {
 public:
  static constexpr const char* asset = "Explosion";
  static constexpr int eligibleFrame = 2;
  static constexpr int endFrame = 50;

  Explosion(const platform::Catalog& catalog, Aircraft& aircraft);

  Aircraft* aircraft;

 private:
  uint64_t flight_;  // the flight of `aircraft` that crashed
};

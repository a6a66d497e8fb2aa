#pragma once
// One puff of a float plane's spray: a 200-frame clip, deaf to the pointer, that plays
// once and at its last frame stops and leaves whichever level holds it.
#include "platform/display/Clip.h"

class Smoke : public platform::Clip {
 public:
  static constexpr const char* asset = "Smoke";
  static constexpr int lastFrame = 200;

  explicit Smoke(const platform::Catalog& catalog);
};

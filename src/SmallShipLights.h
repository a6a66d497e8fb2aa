#pragma once
// Ship 2's deck lights at airport 5: a two-frame clip, frame 1 green and frame 2 red,
// which rests on whichever frame it is sent to.
#include "platform/display/Clip.h"

class SmallShipLights : public platform::Clip {
 public:
  static constexpr const char* asset = "SmallShipLights";
  static constexpr int green = 1;
  static constexpr int red = 2;

  explicit SmallShipLights(const platform::Catalog& catalog);
};

#pragma once
// Airport 2's smog: the city haze over the whole field at (0, 0), shown at once without a
// fade. It lies just above the background, under covers and aircraft, and lets pointer
// input through.
#include "platform/display/Clip.h"

namespace airport2 {

class Smog : public platform::Clip {
 public:
  explicit Smog(const platform::Catalog& catalog);
};

}  // namespace airport2

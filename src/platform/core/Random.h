#pragma once
// The one source of randomness: numbers in [0, 1), the same sequence for the same seed
// on every machine.
#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }
  void setSeed(uint64_t seed);
  double next();  // uniform in [0, 1)

 private:
  uint64_t state_[4];
};

}  // namespace platform

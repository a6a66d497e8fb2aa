#pragma once
// The career shift of airport 6.
#include "levels/AirportShift.h"

class Level6 : public AirportShift {
 public:
  explicit Level6(Main& main) : AirportShift(main, 6) {}
};

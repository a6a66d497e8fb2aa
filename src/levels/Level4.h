#pragma once
// The career shift of airport 4.
#include "levels/AirportShift.h"

class Level4 : public AirportShift {
 public:
  explicit Level4(Main& main) : AirportShift(main, 4) {}
};

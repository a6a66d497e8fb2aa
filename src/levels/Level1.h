#pragma once
// The career shift of airport 1.
#include "levels/AirportShift.h"

class Level1 : public AirportShift {
 public:
  explicit Level1(Main& main) : AirportShift(main, 1) {}
};

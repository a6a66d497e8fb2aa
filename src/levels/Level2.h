#pragma once
// The career shift of airport 2.
#include "levels/AirportShift.h"

class Level2 : public AirportShift {
 public:
  explicit Level2(Main& main) : AirportShift(main, 2) {}
};

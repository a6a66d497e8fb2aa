#pragma once
// The career shift of airport 3.
#include "levels/AirportShift.h"

class Level3 : public AirportShift {
 public:
  explicit Level3(Main& main) : AirportShift(main, 3) {}
};

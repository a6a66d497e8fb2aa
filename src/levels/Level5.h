#pragma once
// The career shift of airport 5.
#include "levels/AirportShift.h"

class Level5 : public AirportShift {
 public:
  explicit Level5(Main& main) : AirportShift(main, 5) {}
};

#pragma once
// The career shift of airport 5: two aircraft carriers at sea, run by its hook
// (airport5::Airport5Hook with its carriers).
#include "levels/AirportShift.h"

class Level5 : public AirportShift {
 public:
  explicit Level5(Main& main) : AirportShift(main, 5) {}
};

#pragma once
// Challenge 8, played on airport 3.
#include "levels/AirportShift.h"

class Challenge8 : public AirportShift {
 public:
  explicit Challenge8(Main& main) : AirportShift(main, 3, 8) {}
};

#pragma once
// Challenge 1, played on airport 3.
#include "levels/AirportShift.h"

class Challenge1 : public AirportShift {
 public:
  explicit Challenge1(Main& main) : AirportShift(main, 3, 1) {}
};

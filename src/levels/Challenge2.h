#pragma once
// Challenge 2, played on airport 3.
#include "levels/AirportShift.h"

class Challenge2 : public AirportShift {
 public:
  explicit Challenge2(Main& main) : AirportShift(main, 3, 2) {}
};

#pragma once
// Challenge 4, played on airport 3.
#include "levels/AirportShift.h"

class Challenge4 : public AirportShift {
 public:
  explicit Challenge4(Main& main) : AirportShift(main, 3, 4) {}
};

#pragma once
// Challenge 12, played on airport 1.
#include "levels/AirportShift.h"

class Challenge12 : public AirportShift {
 public:
  explicit Challenge12(Main& main) : AirportShift(main, 1, 12) {}
};

#pragma once
// Challenge 3, played on airport 3.
#include "levels/AirportShift.h"

class Challenge3 : public AirportShift {
 public:
  explicit Challenge3(Main& main) : AirportShift(main, 3, 3) {}
};

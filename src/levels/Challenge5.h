#pragma once
// Challenge 5, played on airport 3.
#include "levels/AirportShift.h"

class Challenge5 : public AirportShift {
 public:
  explicit Challenge5(Main& main) : AirportShift(main, 3, 5) {}
};

#pragma once
// Challenge 9, played on airport 3.
#include "levels/AirportShift.h"

class Challenge9 : public AirportShift {
 public:
  explicit Challenge9(Main& main) : AirportShift(main, 3, 9) {}
};

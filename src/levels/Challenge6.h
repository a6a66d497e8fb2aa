#pragma once
// Challenge 6, played on airport 3.
#include "levels/AirportShift.h"

class Challenge6 : public AirportShift {
 public:
  explicit Challenge6(Main& main) : AirportShift(main, 3, 6) {}
};

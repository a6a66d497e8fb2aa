#pragma once
// Challenge 11, played on airport 1.
#include "levels/AirportShift.h"

class Challenge11 : public AirportShift {
 public:
  explicit Challenge11(Main& main) : AirportShift(main, 1, 11) {}
};

#pragma once
// Challenge 7, played on airport 3.
#include "levels/AirportShift.h"

class Challenge7 : public AirportShift {
 public:
  explicit Challenge7(Main& main) : AirportShift(main, 3, 7) {}
};

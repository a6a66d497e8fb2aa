#pragma once
// What only airport 4 does in a shift: the story of the military test range played over the
// field, and the sand storm (TestRange).
#include "flightPlans/AirportHook.h"
#include "flightPlans/airport4/TestRange.h"

class AirportShift;

namespace airport4 {

class Airport4Hook : public AirportHook {
 public:
  explicit Airport4Hook(AirportShift& shift);

  TestRange testRange;
};

}  // namespace airport4

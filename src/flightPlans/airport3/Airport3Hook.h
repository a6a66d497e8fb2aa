#pragma once
// What only airport 3 does in a shift (the hurricane will live here); today nothing beyond
// the common hook.
#include "flightPlans/AirportHook.h"

namespace airport3 {

class Airport3Hook : public AirportHook {
 public:
  using AirportHook::AirportHook;
};

}  // namespace airport3

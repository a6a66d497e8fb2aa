#pragma once
// What only airport 6 does in a shift (the snow clearing will live here); today nothing beyond
// the common hook.
#include "flightPlans/AirportHook.h"

namespace airport6 {

class Airport6Hook : public AirportHook {
 public:
  using AirportHook::AirportHook;
};

}  // namespace airport6

#pragma once
// What only airport 4 does in a shift (the test range will live here); today nothing beyond
// the common hook.
#include "flightPlans/AirportHook.h"

namespace airport4 {

class Airport4Hook : public AirportHook {
 public:
  using AirportHook::AirportHook;
};

}  // namespace airport4

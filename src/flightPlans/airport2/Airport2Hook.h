#pragma once
// What only airport 2 does in a shift (the smog will live here); today nothing beyond
// the common hook.
#include "flightPlans/AirportHook.h"

namespace airport2 {

class Airport2Hook : public AirportHook {
 public:
  using AirportHook::AirportHook;
};

}  // namespace airport2

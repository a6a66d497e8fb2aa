#pragma once
// What only airport 1 does in a shift (the first shift will live here); today nothing beyond
// the common hook.
#include "flightPlans/AirportHook.h"

namespace airport1 {

class Airport1Hook : public AirportHook {
 public:
  using AirportHook::AirportHook;
};

}  // namespace airport1

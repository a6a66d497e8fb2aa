#pragma once
// What only airport 6 does in a shift: the snow episodes (the falling snow over the whole
// field, 768 rows high, and the snow ground) and, with each snowfall, the clearing of the
// two runways on its own chain of delayed calls, which the end of the snowfall leaves to
// run on.
#include "flightPlans/AirportHook.h"
#include "flightPlans/SnowFall.h"
#include "flightPlans/airport6/SnowClearing.h"

namespace airport6 {

class Airport6Hook : public AirportHook {
 public:
  static constexpr int snowWindowHeight = 768;

  explicit Airport6Hook(AirportShift& shift);

  // ---- actions
  // The snow ground, the falling snow, then the runway overlays above the ground and the
  // clearing chain.
  void createSnow();
  // The falling snow stops and the ground fades; the runway overlays and the chain stay.
  void removeSnow();

  SnowFall snow;
  SnowClearing clearing;
};

}  // namespace airport6

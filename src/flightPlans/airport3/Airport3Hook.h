#pragma once
// What only airport 3 does in a shift: the hurricane (rain and clouds over the field and
// its aircraft, the flood on the ground). While the clouds show, the shift keeps every
// aircraft where it is in the display order.
#include "flightPlans/AirportHook.h"
#include "flightPlans/airport3/Hurricane.h"

namespace airport3 {

class Airport3Hook : public AirportHook {
 public:
  explicit Airport3Hook(AirportShift& shift);

  // "createRain", "removeRain", "add_flood" and "remove_flood".
  bool act(const std::string& name, double argument) override;
  bool holdsDisplayOrder() const override { return hurricane.cloudsShowing(); }

  Hurricane hurricane;
};

}  // namespace airport3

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

  // Actions: the storm's rain and clouds, and the flood on the ground.
  void createRain() { hurricane.createRain(); }
  void removeRain() { hurricane.removeRain(); }
  void add_flood() { hurricane.add_flood(); }
  void remove_flood() { hurricane.remove_flood(); }

  bool holdsDisplayOrder() const override { return hurricane.cloudsShowing(); }

  Hurricane hurricane;
};

}  // namespace airport3

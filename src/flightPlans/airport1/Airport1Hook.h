#pragma once
// What only airport 1 does in a shift: the snow episodes (the falling snow over the field,
// 700 rows high, and the snow ground) and the works over runway 05, which stand still
// exactly while the shift is paused, until runway 05 opens.
#include "flightPlans/AirportHook.h"
#include "flightPlans/SnowFall.h"

namespace airport1 {

class Airport1Hook : public AirportHook {
 public:
  static constexpr int snowWindowHeight = 700;

  explicit Airport1Hook(AirportShift& shift);

  // Actions: the snow episode begins and ends.
  void createSnow() { snow.createSnow(); }
  void removeSnow() { snow.removeSnow(); }
  // While the works are in progress the works clip stops on its frame, and plays on from
  // the next one.
  void pauseSpecialFeatures() override;
  void unPauseSpecialFeatures() override;

  // Switch: the works clip is on show and animating (on in state 0 until runway 05 opens).
  bool constructionInProgress = false;

  SnowFall snow;
};

}  // namespace airport1

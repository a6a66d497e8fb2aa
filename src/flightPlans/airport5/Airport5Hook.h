#pragma once
// What only airport 5 does in a shift: its two carriers (decks, lifts, lights, cables and
// splashes) run the level's carrier hooks. Its aircraft types come from the record's table.
#include <memory>

#include "flightPlans/AirportHook.h"
#include "flightPlans/airport5/Carriers.h"

namespace airport5 {

class Airport5Hook : public AirportHook {
 public:
  explicit Airport5Hook(AirportShift& shift);
  ~Airport5Hook() override;

  // The twelve carrier props right above the sea.
  void addProps() override;
  void animation_arrestorCable(int ship) override { carriers->animation_arrestorCable(ship); }
  void animation_arrivalElevator(int ship) override { carriers->animation_arrivalElevator(ship); }
  void animation_departureElevator(int ship) override { carriers->animation_departureElevator(ship); }
  void toggleLargeShipLights() override { carriers->toggleLargeShipLights(); }
  void toggleSmallShipLights() override { carriers->toggleSmallShipLights(); }
  void createCarrierDepartures(int ship) override { carriers->createCarrierDepartures(ship); }
  void splashAnimation(int ship) override { carriers->splashAnimation(ship); }

  std::unique_ptr<Carriers> carriers;
};

}  // namespace airport5

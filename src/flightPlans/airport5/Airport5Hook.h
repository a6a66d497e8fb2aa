#pragma once
// What only airport 5 does in a shift: its arrivals and deck departures fly carrier types
// drawn by runway key, and its two carriers (decks, lifts, lights, cables and splashes) run
// the level's carrier hooks.
#include <memory>
#include <string>

#include "flightPlans/AirportHook.h"
#include "flightPlans/airport5/Carriers.h"

namespace airport5 {

class Airport5Hook : public AirportHook {
 public:
  explicit Airport5Hook(AirportShift& shift);
  ~Airport5Hook() override;

  // The type drawn for the runway of the route ("28" of "Runway_28_arrival").
  std::string giveArrivalType(Aircraft& aircraft, const std::string& route) override;
  // For the runway keys "28", "29" and "30": carrierType of a draw 1 to 10; others nothing.
  std::string randomlyChooseAircraftType(Aircraft& aircraft, const std::string& runway) override;

  // The carrier type of a draw 1 to 10: 1, 4, 7, 10 "Hawkeye"; 2, 5, 8 "Tomcat"; 3, 6, 9 "Viking".
  static std::string carrierType(int draw);
  // "28" of "Runway_28_arrival"; "" for a route without a runway.
  static std::string runwayKey(const std::string& route);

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

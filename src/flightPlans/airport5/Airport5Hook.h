#pragma once
// What only airport 5 does in a shift: its arrivals and deck departures fly carrier types
// drawn by runway key (the carriers' decks, lifts and lights will live here too).
#include <string>

#include "flightPlans/AirportHook.h"

namespace airport5 {

class Airport5Hook : public AirportHook {
 public:
  using AirportHook::AirportHook;

  // The type drawn for the runway of the route ("28" of "Runway_28_arrival").
  std::string giveArrivalType(Aircraft& aircraft, const std::string& route) override;
  // For the runway keys "28", "29" and "30": carrierType of a draw 1 to 10; others nothing.
  std::string randomlyChooseAircraftType(Aircraft& aircraft, const std::string& runway) override;

  // The carrier type of a draw 1 to 10: 1, 4, 7, 10 "Hawkeye"; 2, 5, 8 "Tomcat"; 3, 6, 9 "Viking".
  static std::string carrierType(int draw);
  // "28" of "Runway_28_arrival"; "" for a route without a runway.
  static std::string runwayKey(const std::string& route);
};

}  // namespace airport5

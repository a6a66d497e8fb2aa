#pragma once
// What only airport 5 does in a shift: its two carriers (decks, lifts, lights, cables and
// splashes) act for its routes and lifts. Its aircraft types come from the record's table.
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

  std::unique_ptr<Carriers> carriers;
};

}  // namespace airport5

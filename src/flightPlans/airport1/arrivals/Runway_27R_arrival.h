#pragma once
// Airport 1, runway 27R: lands westward and taxis to apron 1.
#include "flightPlans/Route.h"

class Runway_27R_arrival : public Route {
 public:
  static constexpr int airportNumber = 1;
  static constexpr const char* runwayText = "RUNWAY 27R";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_27R_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

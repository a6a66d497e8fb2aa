#pragma once
// Airport 1, runway 27L: lands westward, crosses 27R and taxis to apron 1.
#include "flightPlans/Route.h"

class Runway_27L_arrival : public Route {
 public:
  static constexpr int airportNumber = 1;
  static constexpr const char* runwayText = "RUNWAY 27L";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_27L_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

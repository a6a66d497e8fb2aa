#pragma once
// Airport 4, runway 10: lands along its spawn line and books the arrival at the
// runway exit.
#include "flightPlans/Route.h"

class Runway_10_arrival : public Route {
 public:
  static constexpr int airportNumber = 4;
  static constexpr const char* runwayText = "RUNWAY 10";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_10_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

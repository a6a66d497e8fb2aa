#pragma once
// Airport 2, runway 33: lands north-north-westward and taxis to apron 1.
#include "flightPlans/Route.h"

class Runway_33_arrival : public Route {
 public:
  static constexpr int airportNumber = 2;
  static constexpr const char* runwayText = "RUNWAY 33";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_33_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

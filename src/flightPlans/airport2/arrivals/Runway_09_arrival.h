#pragma once
// Airport 2, runway 09: lands eastward and taxis to apron 2.
#include "flightPlans/Route.h"

class Runway_09_arrival : public Route {
 public:
  static constexpr int airportNumber = 2;
  static constexpr const char* runwayText = "RUNWAY 09";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_09_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

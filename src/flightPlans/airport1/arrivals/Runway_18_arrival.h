#pragma once
// Airport 1, runway 18: lands southward and taxis to apron 2.
#include "flightPlans/Route.h"

class Runway_18_arrival : public Route {
 public:
  static constexpr int airportNumber = 1;
  static constexpr const char* runwayText = "RUNWAY 18";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_18_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

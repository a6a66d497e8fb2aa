#pragma once
// Airport 3, runway 33: lands along its spawn line, crosses 03 and taxis to apron 1.
#include "flightPlans/Route.h"

class Runway_33_arrival_3 : public Route {
 public:
  static constexpr int airportNumber = 3;
  static constexpr const char* runwayText = "RUNWAY 33";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_33_arrival_3(Aircraft& aircraft) : Route(aircraft, table) {}
};

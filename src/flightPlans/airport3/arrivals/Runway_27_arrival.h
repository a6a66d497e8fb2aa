#pragma once
// Airport 3, runway 27: lands westward, crosses 03 and taxis to apron 2.
#include "flightPlans/Route.h"

class Runway_27_arrival : public Route {
 public:
  static constexpr int airportNumber = 3;
  static constexpr const char* runwayText = "RUNWAY 27";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_27_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

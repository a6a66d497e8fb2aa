#pragma once
// Airport 6, runway 34: lands north-north-westward, crosses 27 and books the arrival
// after the crossing. A landing while the runway is closed for snow removal is fined.
#include "flightPlans/Route.h"

class Runway_34_arrival : public Route {
 public:
  static constexpr int airportNumber = 6;
  static constexpr const char* runwayText = "RUNWAY 34";
  static constexpr const char* snowText34 = "Do not use runway 34!!  We are trying to clear the snow!";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_34_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

#pragma once
// Airport 6, runway 27: two turns onto the runway, lands westward, crosses 34 and books
// the arrival after the crossing. A landing while the runway is closed for snow removal
// is fined.
#include "flightPlans/Route.h"

class Runway_27_arrival_6 : public Route {
 public:
  static constexpr int airportNumber = 6;
  static constexpr const char* runwayText = "RUNWAY 27";
  static constexpr const char* snowText27 = "Do not use runway 27!!  We are trying to clear the snow!";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_27_arrival_6(Aircraft& aircraft) : Route(aircraft, table) {}
};

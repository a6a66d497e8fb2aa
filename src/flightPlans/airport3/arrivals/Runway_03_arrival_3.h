#pragma once
// Airport 3, runway 03: lands north-north-eastward and taxis to apron 1.
#include "flightPlans/Route.h"

class Runway_03_arrival_3 : public Route {
 public:
  static constexpr int airportNumber = 3;
  static constexpr const char* runwayText = "RUNWAY 03";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_03_arrival_3(Aircraft& aircraft) : Route(aircraft, table) {}
};

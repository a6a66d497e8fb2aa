#pragma once
// Airport 1, runway 05: lands north-eastward, turns north at the far end and taxis
// to apron 3.
#include "flightPlans/Route.h"

class Runway_05_arrival : public Route {
 public:
  static constexpr int airportNumber = 1;
  static constexpr const char* runwayText = "RUNWAY 05";

  // Sets the aircraft's runway text and glide-path threshold (the touchdown point).
  static const Table table;

  explicit Runway_05_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
};

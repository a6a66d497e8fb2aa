#pragma once
// Airport 3: the float plane loads at the dock for 15000 ms with the loading bar shown,
// then asks to go with the helicopter's panel ("heli_request_departure"). Once cleared it
// moves ahead along 208 to the start of its run (spray on, "float_dep"), turns onto its
// water run heading 15 and accelerates; it rotates as soon as its speed passes its rotation
// speed (booked once, spray off, "climbout") and is recycled outside the world.
#include <memory>

#include "flightPlans/Route.h"

namespace airport3 {

class FloatPlane_departure : public Route {
 public:
  static constexpr int airportNumber = 3;
  static constexpr const char* panelText = "FROM FLOATBASE";
  static constexpr double loadingTime = 15000;

  struct Point {
    double x;
    double y;
  };
  struct Table {
    const char* name;
    Point runStart;  // wpt1: spray on, "float_dep"
    double runSpeed;
    double runHeading;
    Point runTurn;  // wpt2: onto the water run
    double takeoffHeading;
    Point accelerate;  // wpt3: full speed
    double takeoffSpeed;
    double altitudeAssigned;  // on the water
    double climbAltitude;     // after rotation
  };
  static const Table table;

  explicit FloatPlane_departure(Aircraft& aircraft);

  // The end of the loading time.
  void requestTaxi();

  double departureDelay = loadingTime;
  std::shared_ptr<platform::Timer> timer_testDelayBeforeDeparture;

 private:
  void rotationTest();
};

}  // namespace airport3

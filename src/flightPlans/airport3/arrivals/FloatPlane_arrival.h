#pragma once
// Airport 3: the float plane comes in from the south-west heading 15, lands on the water
// at its threshold (spray on; the landing counts for the level), rolls out to 40, taxis
// east and then south (spray off) to the dock, where it hands over to FloatPlane_departure
// in "loading" and books the arrival. It takes no gate of the registry and never waits: the
// gate number 9 only places the loading bar.
#include "flightPlans/Route.h"

namespace airport3 {

class FloatPlane_arrival : public Route {
 public:
  static constexpr int airportNumber = 3;
  static constexpr const char* panelText = "AT FLOATBASE";
  static constexpr int gateNumber = 9;

  struct Point {
    double x;
    double y;
  };
  struct Table {
    const char* name;
    Point entry;      // wpt1: shown, arrival speed
    Point threshold;  // wpt2: on the water, heading 15, target speed 40
    double rollSpeed;
    double landingHeading;
    Point taxi;  // wpt3: "taxi_in", east
    double taxiHeading;
    Point turn;  // wpt4: south to the dock, spray off
    double dockApproachHeading;
    Point dock;  // wpt5
    double dockHeading;
  };
  static const Table table;

  explicit FloatPlane_arrival(Aircraft& aircraft);
};

}  // namespace airport3

#pragma once
// The helicopter arrival family: from the entry point, on the glide toward its pad, to the
// touchdown, where it hands the helicopter to its airport's Helicopter_departure in
// "loading" and books the arrival. Pads have no occupancy and take no gate of the registry;
// the gate number only places the loading bar. There is no final approach, landing sound or
// emergency on this route.
//
// Each member (airport1::Helicopter_arrival, ...) is this route with its table.
#include <optional>

#include "flightPlans/Route.h"

class HelicopterArrival : public Route {
 public:
  static constexpr const char* panelText = "ON HELIPAD";

  struct Point {
    double x;
    double y;
  };

  struct Table {
    int airport;
    const char* name;
    Point entry;                         // wpt1: shown, arrival speed
    std::optional<double> entryHeading;  // set at once at the entry (airport 1)
    Point pad;                           // wpt2: the touchdown and the glide's threshold
    Point touchdown;                     // the position set on the pad
    std::optional<double> heading;       // set at touchdown; absent: unchanged
    double headingAssigned;
    bool countsLanding;  // the level's planeCounter() after the booking (airport 3)
    int gate;            // the loading bar's place
  };

  HelicopterArrival(Aircraft& aircraft, const Table& table);

  const Table& table() const { return *table_; }

 private:
  const Table* table_;
};

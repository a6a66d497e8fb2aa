#pragma once
// The helipad-change family: the route a drop of a helicopter onto an open helipad
// installs. It flies the helicopter straight at the pad (within 100 px pointing at it every
// frame, without turning) and at the pad hands it to the airport's Helicopter_departure in
// "loading". Each member (RunwayChange_helipad, ...) is this route with its table.
#include <optional>

#include "flightPlans/Route.h"

class HelipadChange : public Route {
 public:
  struct Table {
    int airport;
    const char* name;
    double padX, padY;              // the capture point
    double setX, setY;              // the position set on the pad
    std::optional<double> heading;  // absent: unchanged
    double headingAssigned;
    bool booksArrival;  // books the arrival at the pad
  };

  // Within this distance of the pad the heading itself points at it.
  static constexpr double pointingDistance = 100;

  HelipadChange(Aircraft& aircraft, const Table& table);

  const Table& table() const { return *table_; }

  Waypoint::Ptr threshold;  // the pad point

  void remove() override {}

 private:
  void steer();

  const Table* table_;
};

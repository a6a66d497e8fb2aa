#pragma once
// The runway-change family: the route a drop onto a runway (or onto the float base)
// installs. It steers the aircraft onto the runway's extended centre line by bearing
// bands around the landing course, flies it toward the nearer of two bedposts while it is
// outside the approach cone, and at the threshold hands it to the runway's arrival route
// in "landing_roll", which rolls it out and taxis it in as any scheduled arrival.
//
// Each member (RunwayChange_27L, ...) is this route with its table, in its airport's
// runway_changes folder.
#include <array>
#include <optional>

#include "flightPlans/Route.h"

class RunwayChange : public Route {
 public:
  // One bearing band: lo < B < hi, or lo <= B < hi when `loIncluded`; a band that wraps
  // past north holds when B >= lo or B < hi. The assigned heading is `heading`, or B
  // itself when absent.
  struct Band {
    double lo;
    double hi;
    bool loIncluded;
    std::optional<double> heading;
    bool sound;  // starts the arrival engine sound
    bool wraps = false;
    bool holds(double bearing) const;
  };
  using Bands = std::array<Band, 5>;

  struct Point {
    double x;
    double y;
    const char* name;
  };

  struct Table {
    int airport;
    const char* name;
    double course;  // the integer landing direction of the bands
    Bands bands;
    Point firstBedpost;
    Point secondBedpost;
    Point capture;               // the arrival route's threshold point
    const char* target;          // the arrival route handed over to
    std::optional<double> setX;  // position set at the capture (airport 1)
    std::optional<double> setY;
    std::optional<double> speedTarget;  // absent: unchanged
    double landingHeading;
  };

  // The five bands around course C: (C-30, C-15) C-45*, [C-15, C-5) C-25, [C-5, C+5) B,
  // [C+5, C+15) C+25, [C+15, C+30) C+45* (headings on the 1 to 360 scale).
  static Bands bandsAround(double course);
  // The band that holds B (0 to 4), tested in order; none outside the cone.
  static std::optional<int> bandOf(const Bands& bands, double bearing);

  RunwayChange(Aircraft& aircraft, const Table& table);

  const Table& table() const { return *table_; }

  Waypoint::Ptr directThisBedpost;
  bool arrivalSoundTriggered = false;
  Waypoint::Ptr firstBedpost;   // bedpost_north or bedpost_west
  Waypoint::Ptr secondBedpost;  // bedpost_south or bedpost_east
  Waypoint::Ptr threshold;
  // Set once the aircraft has reached its bedpost, when that bedpost lies outside every
  // band: from there, outside the bands, it flies at the threshold instead of back to the
  // bedpost, which would otherwise hold it circling. A bedpost inside a band needs no such
  // help: the bands take the aircraft over as it passes it.
  bool bedpostReached = false;

  // Whether the rounded bearing from the point to the threshold lies in no band.
  static bool outsideEveryBand(const Table& table, double x, double y);

  // The steering step, run every frame before the capture test.
  void direct();
  void remove() override {}

 private:
  void capture();
  void arrivalSound();

  const Table* table_;
  bool edgeBedpost_ = false;  // the chosen bedpost lies outside every band
};

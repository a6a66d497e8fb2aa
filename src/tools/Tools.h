#pragma once
// Stateless geometry helpers on which the aircraft and every route rely, and the flight
// information drawn for a type.
#include "general/Vocabulary.h"

namespace platform {
class Random;
}
class Aircraft;
struct Waypoint;

class Tools {
 public:
  static constexpr double oneEightyDivMathPi = Angles::oneEightyDivMathPi;

  // One wrap step: h - 360 above 360, h + 360 below 1, else h (0.5 becomes 360.5).
  static double FixDegrees(double h);
  // Bearing from the aircraft's drawn picture to (x, y), whole degrees 1 to 360.
  static double directPoint(const Aircraft& aircraft, double x, double y);
  // The picture frame (1 to 72) that shows `heading`; `bank` is "level" everywhere.
  static int setRotation(double heading, const char* bank = "level");
  // Straight-line distance from the ground position to the waypoint.
  static double getDistance(const Aircraft& aircraft, const Waypoint& waypoint);
  static double getDistance(const Aircraft& aircraft, double x, double y);
  // A draw 1 to n: random x n rounded up; the rare exact 0 of the source counts as 1, so a
  // draw never falls outside 1 to n.
  static int draw(platform::Random& random, int n);
  static int drawFrom(double r, int n);  // the same for a given r in [0, 1)
  // A flight number for a given r in [0, 1): r x 899 + 100, rounded up (100 to 999).
  static int flightNumberFrom(double r);
  // Callsign, place and passengers for aircraft.type (ToolsFlightInfo.cpp).
  static void setFlightInfo(Aircraft& aircraft);
};

#pragma once
// A route point: the ground position that catches an aircraft, an optional snap on each
// axis, and the flag that spends it on its first capture.
#include <memory>
#include <string>

class Waypoint {
 public:
  using Ptr = std::shared_ptr<Waypoint>;

  Waypoint(double x, double y, double fixX = 0, double fixY = 0, std::string name = "")
      : x(x), y(y), fixX(fixX), fixY(fixY), name(std::move(name)) {}

  double x;
  double y;
  double fixX;  // 0: no snap on x
  double fixY;  // 0: no snap on y
  bool active = true;
  std::string name;  // a label for the route's author; nothing reads it
};

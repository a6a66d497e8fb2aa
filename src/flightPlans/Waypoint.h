#pragma once
// A route point: the ground position that catches an aircraft, an optional snap on each
// axis, and the flag that spends it on its first capture. Written with its fields named
// where more than the position is given:
//
//   {950, 798}                                            a point
//   {.x = 439, .y = 549, .fixX = 429.1, .fixY = 541.3}    a point that snaps both axes
//   {.x = 679, .y = 352, .name = "threshold"}             a point other code finds by name
#include <memory>
#include <string>

struct Waypoint {
  using Ptr = std::shared_ptr<Waypoint>;

  double x = 0;
  double y = 0;
  double fixX = 0;        // 0: no snap on x
  double fixY = 0;        // 0: no snap on y
  std::string name = "";  // "": named "wptN" by its route, N its place among the points
  bool active = true;
};

#pragma once
// The holding pattern: a right turn of 179 degrees every 12 s about a heading toward the
// field's centre; an aircraft outside the holding box is turned back toward the box.
#include <memory>

#include "flightPlans/FlightPlan.h"

namespace platform {
class Timer;
}

class Hold : public FlightPlan {
 public:
  static constexpr double turnInterval = 12000;
  // The holding box (ground position, bounds inside).
  static constexpr double boxLeft = -50, boxRight = 1074, boxTop = -50, boxBottom = 818;
  // The point the pattern is centred on.
  static constexpr double centreX = 512, centreY = 385;

  // Assigns the heading toward the centre and starts the turn timer.
  explicit Hold(Aircraft& aircraft);
  void checkWaypoints() override;
  void remove() override;
  std::string routeName() const override { return "Hold"; }

  std::shared_ptr<platform::Timer> turnTimer;

  // The turn timer's tick: the next 179-degree right turn.
  void turn();
};

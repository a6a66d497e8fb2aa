#pragma once
// The shift's 40 aircraft slots, made when the shift starts and kept for its whole length:
// a slot in play flies, a parked slot waits for its next flight. The pool finds the first
// free slot, puts a slot in play on its route and gives every slot in play its frame step,
// in slot order.
#include <memory>
#include <string>
#include <vector>

class Aircraft;
class FlightPlan;

class AircraftPool {
 public:
  static constexpr int capacity = 40;

  // In slot order; empty until the shift has made its slots.
  std::vector<std::shared_ptr<Aircraft>> aircraft;

  // The first parked slot in slot order, or nullptr when all 40 are in play.
  std::shared_ptr<Aircraft> firstFree() const;
  // Puts the parked `slot` in play (shown at once when `show`) with one setter call: the
  // plan, `phase`, the place, the speed and its target, the heading and its target, the
  // altitude (its target 0).
  static void putInPlay(Aircraft& slot, std::shared_ptr<FlightPlan> plan, const char* phase, double x,
                        double y, double speed, double heading, double altitude, bool show);

  // The frame step of each slot in play, in slot order.
  void move();
  // Hides every needle shown (a new command panel opens).
  void hideNeedles();
  // The loading bars stand still while the shift is paused and play on after it (a full bar
  // stays full).
  void holdLoadingBars();
  void resumeLoadingBars();
};

#pragma once
// Turns wall-clock time into scheduler time for the real loop: the game clock follows the
// wall clock, but after a stall (a debugger, a slow disk, a suspended window) it catches
// up at most a few display frames and drops the rest, so the game slows down instead of
// running a burst of frames at once.
#include <algorithm>

#include "platform/core/Scheduler.h"

namespace platform::sdl {

class FramePacer {
 public:
  static constexpr int kMaxCatchUpFrames = 4;

  explicit FramePacer(double wallStartMs = 0) : lastWall_(wallStartMs) {}

  // Milliseconds to advance the scheduler for the wall clock now at `wallMs`.
  double step(double wallMs) {
    double elapsed = std::max(0.0, wallMs - lastWall_);
    lastWall_ = wallMs;
    double cap = kMaxCatchUpFrames * Scheduler::kFrameMs;
    if (elapsed > cap) {
      dropped_ += elapsed - cap;
      elapsed = cap;
    }
    return elapsed;
  }
  // Wall-clock time dropped so far by stalls.
  double droppedMs() const { return dropped_; }

  // How long the loop may sleep until the next frame falls due (whole ms, at least 0).
  static int sleepMs(const Scheduler& s) {
    double wait = s.nextFrameTime() - s.now();
    return std::max(0, static_cast<int>(wait));
  }

 private:
  double lastWall_;
  double dropped_ = 0;
};

}  // namespace platform::sdl

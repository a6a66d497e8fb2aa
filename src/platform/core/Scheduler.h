#pragma once
// The one clock and event loop of the game.
//
// Time is counted in milliseconds since start. Display frames fall every 1000/24 ms.
// Internally time is kept in exact integer units of 1/24 ms, so whole-millisecond timer
// delays and frame instants compare without rounding error.
//
// Ordering rule (fixed and tested):
//   advance(ms) runs everything that falls due up to the new time, in time order.
//   At one instant, timers and delayed calls run before the display frame.
//   Items due at the same instant run in the order in which they were scheduled
//   (a timer's position is set when it is started and again after each firing).
//   At a frame instant, frame handlers run in the order they were connected; handlers
//   connected during a frame first run on the next one.
//   Work posted with post() (from any thread) runs at the start of the next advance,
//   before anything that falls due in it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/Signal.h"

namespace platform {

class Scheduler;

// A repeating or one-shot timer with a delay and a repeat count (0 repeats for ever).
// start() on a running timer changes nothing. start() on a timer that has completed all
// its repeats begins again from count 0 with a fresh delay of the same length. stop()
// keeps the count; a later start() resumes with a fresh delay. reset() stops and sets the
// count to 0. A timer of an ended scope never fires again and start() does nothing.
class alignas(64) Timer : public std::enable_shared_from_this<Timer> {
  // What the scheduler reads on every firing is declared first, so that it shares the
  // first cache lines with the `timer` signal.
  bool running_ = false;
  int count_ = 0;
  int repeatCount_;
  int queued_ = 0;           // queue entries that point at this timer
  uint64_t generation_ = 0;  // invalidates queue entries of an earlier start
  int64_t delayUnits_;       // the delay in scheduler units, at least one
  Scope::Token scope_;

 public:
  void start();
  void stop();
  void reset();
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay() const { return delayMs_; }
  // A new delay takes effect from the next start (a running timer is restarted with it).
  void setDelay(double ms);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n) { repeatCount_ = n; }

  Signal<> timer;     // each firing; currentCount() already counts it
  Signal<> complete;  // after the last firing of a counted timer

 private:
  friend class Scheduler;
  Timer(Scheduler& s, Scope::Token scope, double delayMs, int repeatCount);
  std::shared_ptr<Timer> keepAlive_;  // held while queued_ > 0
  Scheduler& sched_;
  double delayMs_;
};

// Handle of a one-shot delayed call; cancel() makes sure it never runs.
class DelayedCall {
 public:
  DelayedCall() = default;
  void cancel() {
    if (live_) *live_ = false;
  }
  bool pending() const { return live_ && *live_; }

 private:
  friend class Scheduler;
  explicit DelayedCall(std::shared_ptr<bool> live) : live_(std::move(live)) {}
  std::shared_ptr<bool> live_;
};

class Scheduler {
 public:
  static constexpr int64_t kUnitsPerMs = 24;
  static constexpr int64_t kUnitsPerFrame = 1000;
  static constexpr double kFrameMs = 1000.0 / 24.0;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  double now() const;            // ms since start
  int64_t framesRun() const;     // display frames dispatched so far
  double nextFrameTime() const;  // ms of the next display frame

  // Runs everything due in (now, now + ms] in time order and moves the clock there.
  void advance(double ms);
  // Advances the clock to the instant of the n-th next display frame (inclusive).
  void runFrames(int n = 1);

  Connection onFrame(const Scope& scope, std::function<void()> fn);
  std::shared_ptr<Timer> createTimer(const Scope& scope, double delayMs, int repeatCount = 0);
  DelayedCall callLater(const Scope& scope, double delayMs, std::function<void()> fn);
  // Thread-safe: queue work for the loop (the web request's completion, sound callbacks).
  void post(std::function<void()> fn);

  // advance() and runFrames() called from inside a handler they are running do nothing:
  // the outer pass already runs everything that falls due.

  // Number of live queued timer firings and delayed calls (for tests and benchmarks).
  size_t pendingCount() const;

 private:
  friend class Timer;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform

#pragma once
// Tweens: a value moved from one number to another over a time along an easing curve,
// stepped at every display frame by the time elapsed, ending exactly on the end value.
#include <functional>
#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"

namespace platform {

enum class Easing { Linear, BounceOut, StrongOut, BackIn };

// Progress along the curve for t in [0, 1]; 0 at 0 and 1 at 1 (BackIn dips below 0).
double ease(Easing easing, double t);

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Setter = std::function<void(double)>;

  // Starts at once: the setter gets `from` now and `to` at the end.
  static std::shared_ptr<Tween> start(Scheduler& scheduler, const Scope& scope, Setter set, double from,
                                      double to, double durationMs, Easing easing);
  // A tween of a numeric field of a display object (x, y, scaleX, alpha, ...); it stops
  // by itself when the object is gone.
  static std::shared_ptr<Tween> property(Scheduler& scheduler, const Scope& scope,
                                         const std::shared_ptr<DisplayObject>& object,
                                         double DisplayObject::*field, double from, double to,
                                         double durationMs, Easing easing);

  void stop();  // leaves the value where it is; `finished` does not fire
  // False once finished or stopped, or when its scope has ended.
  bool running() const { return running_ && tokenAlive(scope_); }
  Signal<> finished;  // once, after the end value is set

 private:
  Tween() = default;
  static std::shared_ptr<Tween> create(Scheduler& scheduler, const Scope& scope, double from, double to,
                                       double durationMs, Easing easing);
  void begin(const Scope& scope);
  void stepTo(double nowMs);
  Scheduler* sched_ = nullptr;
  Scope::Token scope_;
  Setter set_;
  double from_ = 0, to_ = 0, startMs_ = 0, durationMs_ = 0;
  Easing easing_ = Easing::Linear;
  bool running_ = false;
  Connection frame_;
};

}  // namespace platform

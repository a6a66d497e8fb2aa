#include "platform/tween/Tween.h"

#include <cmath>

namespace platform {

double ease(Easing easing, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::BounceOut: {
      // Four parabolic arcs, each touching 1 and bouncing lower.
      constexpr double k = 7.5625, d = 2.75;
      if (t < 1 / d) return k * t * t;
      if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
      }
      if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
      }
      t -= 2.625 / d;
      return k * t * t + 0.984375;
    }
    case Easing::StrongOut: {
      const double u = 1 - t;
      return 1 - u * u * u * u * u;
    }
    case Easing::BackIn: {
      constexpr double s = 1.70158;  // about a tenth below the start at the deepest
      return t * t * ((s + 1) * t - s);
    }
  }
  return t;
}

std::shared_ptr<Tween> Tween::create(Scheduler& scheduler, const Scope& scope, double from, double to,
                                     double durationMs, Easing easing) {
  std::shared_ptr<Tween> tw(new Tween());
  tw->sched_ = &scheduler;
  tw->scope_ = scope.token();
  tw->from_ = from;
  tw->to_ = to;
  tw->durationMs_ = durationMs;
  tw->easing_ = easing;
  tw->startMs_ = scheduler.now();
  return tw;
}

void Tween::begin(const Scope& scope) {
  if (!scope.alive()) return;
  running_ = true;
  set_(from_);
  if (!running_) return;  // the setter found its target gone
  // The frame handler holds the tween until it finishes, stops or its scope ends.
  auto self = shared_from_this();
  frame_ = sched_->onFrame(scope, [self] { self->stepTo(self->sched_->now()); });
}

std::shared_ptr<Tween> Tween::start(Scheduler& scheduler, const Scope& scope, Setter set, double from,
                                    double to, double durationMs, Easing easing) {
  auto tw = create(scheduler, scope, from, to, durationMs, easing);
  tw->set_ = std::move(set);
  tw->begin(scope);
  return tw;
}

std::shared_ptr<Tween> Tween::property(Scheduler& scheduler, const Scope& scope,
                                       const std::shared_ptr<DisplayObject>& object,
                                       double DisplayObject::*field, double from, double to,
                                       double durationMs, Easing easing) {
  auto tw = create(scheduler, scope, from, to, durationMs, easing);
  std::weak_ptr<DisplayObject> target = object;
  Tween* raw = tw.get();  // the setter lives inside the tween, so this never dangles
  tw->set_ = [target, field, raw](double v) {
    if (auto obj = target.lock())
      (*obj).*field = v;
    else
      raw->stop();
  };
  tw->begin(scope);
  return tw;
}

void Tween::stop() {
  running_ = false;
  frame_.disconnect();
}

void Tween::stepTo(double nowMs) {
  if (!running_) return;
  const double elapsed = nowMs - startMs_;
  if (!(durationMs_ > 0) || elapsed >= durationMs_) {
    set_(to_);
    if (!running_) return;  // stopped by the setter
    stop();
    auto keep = shared_from_this();  // a finished handler may drop the last other holder
    finished.emit();
    return;
  }
  set_(from_ + (to_ - from_) * ease(easing_, elapsed / durationMs_));
}

}  // namespace platform

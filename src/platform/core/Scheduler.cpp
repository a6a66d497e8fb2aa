#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Milliseconds to scheduler units, rounded to the nearest unit; never negative.
int64_t toUnits(double ms) {
  if (!(ms > 0)) return 0;  // also NaN
  const double units = ms * static_cast<double>(Scheduler::kUnitsPerMs);
  if (units >= 9.0e18) return INT64_C(9000000000000000000);
  return std::llround(units);
}

// A timer must move time forward, or it would fire for ever at one instant.
int64_t timerUnits(double ms) { return std::max<int64_t>(1, toUnits(ms)); }

}  // namespace

struct Scheduler::Impl {
  struct Call {
    std::function<void()> fn;
    std::shared_ptr<bool> live;
    Scope::Token scope;
  };
  // One queued item: a timer firing (valid while the timer's generation matches) or a
  // delayed call.
  struct Entry {
    int64_t due;
    uint64_t seq;
    std::shared_ptr<Timer> timer;
    uint64_t generation;
    std::shared_ptr<Call> call;
  };
  // Orders the heap so that the earliest (due, seq) is on top.
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };

  int64_t now = 0;
  int64_t nextFrame = kUnitsPerFrame;
  int64_t frames = 0;
  double carry = 0;  // sub-unit remainder of advance() requests
  uint64_t seq = 0;
  bool running = false;
  std::vector<Entry> heap;
  Signal<> frameSignal;

  std::mutex postMutex;
  std::vector<std::function<void()>> posted;

  void push(Entry e) {
    e.seq = seq++;
    heap.push_back(std::move(e));
    std::push_heap(heap.begin(), heap.end(), Later{});
  }
  Entry pop() {
    std::pop_heap(heap.begin(), heap.end(), Later{});
    Entry e = std::move(heap.back());
    heap.pop_back();
    return e;
  }
  void scheduleTimer(const std::shared_ptr<Timer>& t, int64_t due) {
    push(Entry{due, 0, t, t->generation_, nullptr});
  }

  static bool entryLive(const Entry& e) {
    if (e.timer)
      return e.timer->running_ && e.timer->generation_ == e.generation && tokenAlive(e.timer->scope_);
    return e.call && *e.call->live && tokenAlive(e.call->scope);
  }

  void runPosted() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard<std::mutex> lock(postMutex);
      work.swap(posted);
    }
    for (auto& fn : work)
      if (fn) fn();
  }

  void fireTimer(const std::shared_ptr<Timer>& t, int64_t due) {
    if (!tokenAlive(t->scope_)) {
      t->running_ = false;
      return;
    }
    ++t->count_;
    const bool last = t->repeatCount_ > 0 && t->count_ >= t->repeatCount_;
    if (last) t->running_ = false;
    const uint64_t generation = t->generation_;
    t->timer.emit();
    if (!tokenAlive(t->scope_)) {
      t->running_ = false;
      return;
    }
    if (!last) {
      // Untouched by its handler: the next firing keeps the exact cadence.
      if (t->running_ && t->generation_ == generation) scheduleTimer(t, due + t->delayUnits_);
    } else if (!t->running_) {
      t->complete.emit();  // not when the handler already started it again
    }
  }

  void runUntil(int64_t target) {
    if (running) return;
    running = true;
    runPosted();
    for (;;) {
      const bool itemDue = !heap.empty() && heap.front().due <= target;
      const bool frameDue = nextFrame <= target;
      if (itemDue && (!frameDue || heap.front().due <= nextFrame)) {
        Entry e = pop();
        if (!entryLive(e)) continue;
        now = std::max(now, e.due);
        if (e.timer) {
          fireTimer(e.timer, e.due);
        } else {
          *e.call->live = false;
          auto fn = std::move(e.call->fn);
          fn();
        }
      } else if (frameDue) {
        now = nextFrame;
        nextFrame += kUnitsPerFrame;
        ++frames;
        frameSignal.emit();
      } else {
        break;
      }
    }
    now = std::max(now, target);
    running = false;
  }
};

// ---------------------------------------------------------------- Timer

Timer::Timer(Scheduler& s, Scope::Token scope, double delayMs, int repeatCount)
    : sched_(s),
      scope_(std::move(scope)),
      delayMs_(delayMs),
      delayUnits_(timerUnits(delayMs)),
      repeatCount_(repeatCount) {}

void Timer::start() {
  if (running_ || !tokenAlive(scope_)) return;
  if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
  running_ = true;
  ++generation_;
  sched_.impl_->scheduleTimer(shared_from_this(), sched_.impl_->now + delayUnits_);
}

void Timer::stop() {
  if (!running_) return;
  running_ = false;
  ++generation_;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) {
  delayMs_ = ms;
  delayUnits_ = timerUnits(ms);
  if (running_) {
    stop();
    start();
  }
}

// ---------------------------------------------------------------- Scheduler

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

double Scheduler::now() const { return static_cast<double>(impl_->now) / kUnitsPerMs; }
int64_t Scheduler::framesRun() const { return impl_->frames; }
double Scheduler::nextFrameTime() const { return static_cast<double>(impl_->nextFrame) / kUnitsPerMs; }

void Scheduler::advance(double ms) {
  if (impl_->running) return;
  double exact = (ms > 0 ? ms * kUnitsPerMs : 0.0) + impl_->carry;
  int64_t units = 0;
  if (exact >= 9.0e18) {
    units = toUnits(ms);
    exact = 0;
  } else if (exact > 0) {
    units = std::llround(exact);
  }
  impl_->carry = exact - static_cast<double>(units);
  impl_->runUntil(impl_->now + units);
}

void Scheduler::runFrames(int n) {
  if (n <= 0 || impl_->running) return;
  impl_->runUntil(impl_->nextFrame + static_cast<int64_t>(n - 1) * kUnitsPerFrame);
}

Connection Scheduler::onFrame(const Scope& scope, std::function<void()> fn) {
  return impl_->frameSignal.connect(scope, std::move(fn));
}

std::shared_ptr<Timer> Scheduler::createTimer(const Scope& scope, double delayMs, int repeatCount) {
  return std::shared_ptr<Timer>(new Timer(*this, scope.token(), delayMs, repeatCount));
}

DelayedCall Scheduler::callLater(const Scope& scope, double delayMs, std::function<void()> fn) {
  auto live = std::make_shared<bool>(scope.alive() && fn != nullptr);
  if (*live) {
    auto call = std::make_shared<Impl::Call>(Impl::Call{std::move(fn), live, scope.token()});
    impl_->push(Impl::Entry{impl_->now + toUnits(delayMs), 0, nullptr, 0, std::move(call)});
  }
  return DelayedCall(std::move(live));
}

void Scheduler::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(impl_->postMutex);
  impl_->posted.push_back(std::move(fn));
}

size_t Scheduler::pendingCount() const {
  return static_cast<size_t>(std::count_if(impl_->heap.begin(), impl_->heap.end(), Impl::entryLive));
}

}  // namespace platform

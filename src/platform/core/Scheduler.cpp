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
  // One queued item, kept small so the queue stays in cache: a timer firing (valid while
  // the timer's generation matches) or a delayed call (owned by the entry).
  struct Entry {
    int64_t due;
    uint64_t seq;
    void* item;           // Timer* or Call*
    uint64_t generation;  // kCall for a delayed call
  };
  static constexpr uint64_t kCall = ~uint64_t{0};
  static bool before(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  }

  int64_t now = 0;
  int64_t nextFrame = kUnitsPerFrame;
  int64_t frames = 0;
  double carry = 0;  // sub-unit remainder of advance() requests
  uint64_t seq = 0;
  bool running = false;
  std::vector<Entry> heap;  // a 4-ary min-heap on (due, seq)
  Signal<> frameSignal;

  std::mutex postMutex;
  std::vector<std::function<void()>> posted;

  ~Impl() {
    for (Entry& e : heap) release(e);
  }

  // ---- the heap: four children per node halves the depth of a binary heap
  void push(Entry e) {
    e.seq = seq++;
    size_t i = heap.size();
    heap.push_back(e);
    while (i > 0) {
      const size_t parent = (i - 1) / 4;
      if (!before(e, heap[parent])) break;
      heap[i] = heap[parent];
      i = parent;
    }
    heap[i] = e;
  }
  Entry pop() {
    const Entry top = heap.front();
    const Entry last = heap.back();
    heap.pop_back();
    const size_t n = heap.size();
    if (n > 0) {
      size_t i = 0;
      for (;;) {
        const size_t first = 4 * i + 1;
        if (first >= n) break;
        size_t best = first;
        const size_t end = std::min(first + 4, n);
        for (size_t c = first + 1; c < end; ++c)
          if (before(heap[c], heap[best])) best = c;
        if (!before(heap[best], last)) break;
        heap[i] = heap[best];
        i = best;
      }
      heap[i] = last;
    }
    return top;
  }

  void scheduleTimer(Timer* t, int64_t due) {
    if (t->queued_++ == 0) t->keepAlive_ = t->shared_from_this();
    push(Entry{due, 0, t, t->generation_});
  }
  // Drops what a popped or discarded entry holds (this may destroy the timer).
  static void release(Entry& e) {
    if (e.generation == kCall) {
      delete static_cast<Call*>(e.item);
    } else {
      auto* t = static_cast<Timer*>(e.item);
      if (--t->queued_ == 0) auto last = std::move(t->keepAlive_);
    }
    e.item = nullptr;
  }

  static bool entryLive(const Entry& e) {
    if (e.generation == kCall) {
      const auto* c = static_cast<const Call*>(e.item);
      return *c->live && tokenAlive(c->scope);
    }
    const auto* t = static_cast<const Timer*>(e.item);
    return t->running_ && t->generation_ == e.generation && tokenAlive(t->scope_);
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

  void fireTimer(Timer* t, int64_t due) {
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
        // The next item's timer is most likely cold: start loading it while this one runs.
        if (!heap.empty()) __builtin_prefetch(heap.front().item);
        if (entryLive(e)) {
          now = std::max(now, e.due);
          if (e.generation == kCall) {
            auto* c = static_cast<Call*>(e.item);
            *c->live = false;
            c->fn();
          } else {
            fireTimer(static_cast<Timer*>(e.item), e.due);
          }
        } else if (e.generation != kCall) {
          auto* t = static_cast<Timer*>(e.item);
          if (t->generation_ == e.generation && !tokenAlive(t->scope_)) t->running_ = false;
        }
        release(e);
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
    : delayUnits_(timerUnits(delayMs)),
      sched_(s),
      scope_(std::move(scope)),
      delayMs_(delayMs),
      repeatCount_(repeatCount) {}

void Timer::start() {
  if (running_ || !tokenAlive(scope_)) return;
  if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
  running_ = true;
  ++generation_;
  sched_.impl_->scheduleTimer(this, sched_.impl_->now + delayUnits_);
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
    auto* call = new Impl::Call{std::move(fn), live, scope.token()};
    impl_->push(Impl::Entry{impl_->now + toUnits(delayMs), 0, call, Impl::kCall});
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

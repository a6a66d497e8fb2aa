#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Milliseconds to scheduler units, rounded to the nearest unit; never negative, and
// capped (at some million years) so that adding it to the clock cannot overflow.
constexpr int64_t kMaxUnits = INT64_C(1) << 60;
int64_t toUnits(double ms) {
  if (!(ms > 0)) return 0;  // also NaN
  const double units = ms * static_cast<double>(Scheduler::kUnitsPerMs);
  if (units >= static_cast<double>(kMaxUnits)) return kMaxUnits;
  return std::llround(units);
}

// A timer must move time forward, or it would fire for ever at one instant.
int64_t timerUnits(double ms) {
  return std::max<int64_t>(1, toUnits(ms));
}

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
  struct Before {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    }
  };
  static constexpr Before before{};

  // The queue. Time is cut into frame windows: window w holds the instants after frame
  // w-1 up to and including frame w. Items of the window now running (and any earlier
  // ones) sit in `ready`, sorted; later items wait unsorted in the bucket of their
  // window, and move into `ready` when their window begins. A bucket serves every
  // kBuckets-th window, so an item more than that far ahead waits for its own lap.
  static constexpr size_t kBuckets = 256;
  static constexpr size_t kFewItems = 32;  // a bucket this small is sorted by insertion

  int64_t now = 0;
  int64_t nextFrame = kUnitsPerFrame;
  int64_t window = 1;  // the window of nextFrame
  int64_t frames = 0;
  double carry = 0;  // sub-unit remainder of advance() requests
  uint64_t seq = 0;
  bool running = false;
  std::vector<Entry> ready;  // sorted on (due, seq); entries before readyPos have run
  size_t readyPos = 0;
  std::vector<std::vector<Entry>> buckets = std::vector<std::vector<Entry>>(kBuckets);
  std::vector<uint32_t> counts;  // scratch of openWindow
  Signal<> frameSignal;

  std::mutex postMutex;
  std::vector<std::function<void()>> posted;

  ~Impl() {
    for (size_t i = readyPos; i < ready.size(); ++i) release(ready[i]);
    for (auto& b : buckets)
      for (Entry& e : b) release(e);
  }

  static int64_t windowOf(int64_t due) { return due <= 0 ? 0 : (due + kUnitsPerFrame - 1) / kUnitsPerFrame; }
  void push(Entry e) {
    e.seq = seq++;
    const int64_t w = windowOf(e.due);
    if (w <= window) {
      // Rare: due before the next frame. Its seq is the highest, so it goes after its equals.
      ready.insert(
          std::upper_bound(ready.begin() + static_cast<std::ptrdiff_t>(readyPos), ready.end(), e, before), e);
    } else {
      buckets[static_cast<size_t>(w) % kBuckets].push_back(e);
    }
  }
  // Moves the items of the window that just began into `ready`; later laps stay.
  // `ready` has run empty by then: the frame that ends a window runs after all of it.
  // A bucket holds its entries in scheduling order, so a stable sort on the instant
  // alone gives the (due, seq) order: an insertion sort for the few items of a usual
  // frame, else a counting sort on the instant within the window.
  void openWindow() {
    ready.clear();
    readyPos = 0;
    auto& b = buckets[static_cast<size_t>(window) % kBuckets];
    if (b.size() <= kFewItems) {
      size_t kept = 0;
      for (size_t i = 0; i < b.size(); ++i) {
        const Entry e = b[i];
        if (windowOf(e.due) != window) {
          b[kept++] = e;  // a later lap stays, in its order
          continue;
        }
        size_t j = ready.size();
        ready.push_back(e);
        for (; j > 0 && ready[j - 1].due > e.due; --j) ready[j] = ready[j - 1];
        ready[j] = e;
      }
      b.resize(kept);
      return;
    }
    const int64_t windowStart = (window - 1) * kUnitsPerFrame;
    counts.assign(kUnitsPerFrame + 1, 0);
    size_t mine = 0;
    for (const Entry& e : b)
      if (windowOf(e.due) == window) {
        ++counts[static_cast<size_t>(e.due - windowStart)];
        ++mine;
      }
    if (mine == 0) return;
    uint32_t sum = 0;
    for (auto& c : counts) {
      const uint32_t n = c;
      c = sum;
      sum += n;
    }
    ready.resize(mine);
    size_t kept = 0;
    for (size_t i = 0; i < b.size(); ++i) {
      const Entry e = b[i];
      if (windowOf(e.due) == window)
        ready[counts[static_cast<size_t>(e.due - windowStart)]++] = e;
      else
        b[kept++] = e;  // a later lap stays, in its order
    }
    b.resize(kept);
  }
  // The items run in a known order, so their memory is fetched a few items ahead, in
  // stages along each timer's chain of pointers: timer, handler list, first handler.
  void prefetchAhead() {
    const size_t n = ready.size();
    if (readyPos + 12 < n) {
      const char* p = static_cast<const char*>(ready[readyPos + 12].item);
      __builtin_prefetch(p);
      __builtin_prefetch(p + 64);
    }
    if (readyPos + 8 < n && ready[readyPos + 8].generation != kCall)
      static_cast<const Timer*>(ready[readyPos + 8].item)->timer.prefetchList();
    if (readyPos + 4 < n && ready[readyPos + 4].generation != kCall)
      static_cast<const Timer*>(ready[readyPos + 4].item)->timer.prefetch();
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
      // Everything in `ready` is due by the next frame, so it runs first.
      if (readyPos < ready.size() && ready[readyPos].due <= target) {
        prefetchAhead();
        Entry e = ready[readyPos++];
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
      } else if (nextFrame <= target) {
        now = nextFrame;
        nextFrame += kUnitsPerFrame;
        ++window;
        openWindow();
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
    : repeatCount_(repeatCount),
      delayUnits_(timerUnits(delayMs)),
      scope_(std::move(scope)),
      sched_(s),
      delayMs_(delayMs) {}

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

double Scheduler::now() const {
  return static_cast<double>(impl_->now) / kUnitsPerMs;
}
int64_t Scheduler::framesRun() const {
  return impl_->frames;
}
double Scheduler::nextFrameTime() const {
  return static_cast<double>(impl_->nextFrame) / kUnitsPerMs;
}

void Scheduler::advance(double ms) {
  if (impl_->running) return;
  double exact = (ms > 0 ? ms * kUnitsPerMs : 0.0) + impl_->carry;
  int64_t units = 0;
  if (exact >= static_cast<double>(kMaxUnits)) {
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
  size_t n =
      static_cast<size_t>(std::count_if(impl_->ready.begin() + static_cast<std::ptrdiff_t>(impl_->readyPos),
                                        impl_->ready.end(), Impl::entryLive));
  for (const auto& b : impl_->buckets)
    n += static_cast<size_t>(std::count_if(b.begin(), b.end(), Impl::entryLive));
  return n;
}

}  // namespace platform

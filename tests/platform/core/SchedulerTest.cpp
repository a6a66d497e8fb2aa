/*
 * Drives the scheduler by hand on its virtual clock and checks when and in which order work runs.
 * Most tests queue timers, delayed calls or frame handlers in a Scope, move the clock with
 * advance() or runFrames(), and then compare a trace or a list of instants. Signals, which carry
 * the timer events, are tested for changes made while they emit. At the end the scheduler runs
 * against a simple model that applies the same ordering rule to hundreds of items.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using platform::Scheduler;
using platform::Scope;

namespace {

struct SchedulerTest : ::testing::Test {
  Scheduler sched;
  Scope scope;
  std::vector<std::string> trace;

  // The handler writes to the fixture's trace through this, so it must not run after the fixture
  // is gone.
  std::function<void()> note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }
};

TEST_F(SchedulerTest, FramesFallEveryTwentyFourthOfASecond) {
  int frames = 0;
  sched.onFrame(scope, [&] { ++frames; });
  // A frame lasts 1000/24, about 41.67 ms, so frame 24 falls exactly on 1000. An advance includes
  // work due at its end instant, hence 24 frames and not 23.
  sched.advance(1000);
  EXPECT_EQ(frames, 24);
  EXPECT_EQ(sched.framesRun(), 24);
  EXPECT_DOUBLE_EQ(sched.now(), 1000);
  EXPECT_DOUBLE_EQ(sched.nextFrameTime(), 1000 + 1000.0 / 24);
}

// The frame length has no exact binary value. Over 1440 steps the rounding must not add up, or a
// frame would slip past the end.
TEST_F(SchedulerTest, AdvancingByFrameLengthsLosesNothing) {
  int frames = 0;
  sched.onFrame(scope, [&] { ++frames; });
  for (int i = 0; i < 24 * 60; ++i) sched.advance(Scheduler::kFrameMs);
  EXPECT_EQ(frames, 24 * 60);
  EXPECT_DOUBLE_EQ(sched.now(), 60000);
}

TEST_F(SchedulerTest, RunFramesStopsOnTheFrameInstant) {
  sched.advance(10);
  sched.runFrames(3);
  EXPECT_EQ(sched.framesRun(), 3);
  // Frames are counted from clock zero, not from the call: the third one is at 3 * 1000/24 = 125,
  // although the run began at 10.
  EXPECT_DOUBLE_EQ(sched.now(), 125);
}

TEST_F(SchedulerTest, TimersAndCallsDueAtAFrameRunBeforeItInSchedulingOrder) {
  // 125 ms is exactly the third frame.
  sched.onFrame(scope, [&] { trace.push_back("frame@" + std::to_string(static_cast<int>(sched.now()))); });
  // Creating the timer does not queue it; its place in the order comes from start() below.
  auto t = sched.createTimer(scope, 125, 1);
  sched.callLater(scope, 125, note("callA"));
  t->timer.connect(note("timer"));
  t->start();  // started after callA: runs after it
  sched.callLater(scope, 125, note("callB"));
  sched.runFrames(3);
  // The frame instants are cut to whole milliseconds by the cast, so 41.67 and 83.33 appear as 41
  // and 83.
  std::vector<std::string> expected{"frame@41", "frame@83", "callA", "timer", "callB", "frame@125"};
  EXPECT_EQ(trace, expected);
}

TEST_F(SchedulerTest, TimerPositionIsSetAgainAfterEachFiring) {
  auto a = sched.createTimer(scope, 50, 2);
  auto b = sched.createTimer(scope, 100, 1);
  a->timer.connect(note("a"));
  b->timer.connect(note("b"));
  b->start();
  a->start();
  // At 100: b was queued at 0, a was queued again at 50, so b runs first.
  sched.advance(100);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(SchedulerTest, FrameHandlersRunInConnectionOrderAndNewOnesNextFrame) {
  sched.onFrame(scope, [&] {
    trace.push_back("first");
    // The handler is connected during frame 1 but first runs in frame 2, behind the two that were
    // there before it.
    if (sched.framesRun() == 1) sched.onFrame(scope, note("late"));
  });
  sched.onFrame(scope, note("second"));
  sched.runFrames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "first", "second", "late"}));
}

TEST_F(SchedulerTest, RepeatCountsAndCompletion) {
  struct Case {
    int repeat;
    double advanceMs;
    int fired;
    bool completed;
    bool running;
  };
  // A repeat of 0 runs without end and does not complete: 1000 ms at 100 ms make 10 firings. With
  // 3 repeats, 299 ms stops just short of the third firing at 300, so the timer is still running.
  for (const Case& c : {Case{3, 1000, 3, true, false}, Case{3, 299, 2, false, true},
                        Case{1, 100, 1, true, false}, Case{0, 1000, 10, false, true}}) {
    // The handlers refer to locals of this pass, so the timer belongs to a Scope of the same pass
    // and not to the fixture's, which lives on.
    Scope s;
    int fired = 0, completed = 0, countAtFire = 0;
    auto t = sched.createTimer(s, 100, c.repeat);
    t->timer.connect([&] {
      countAtFire = t->currentCount();
      ++fired;
    });
    t->complete.connect([&] { ++completed; });
    t->start();
    sched.advance(c.advanceMs);
    SCOPED_TRACE(c.repeat);
    EXPECT_EQ(fired, c.fired);
    EXPECT_EQ(countAtFire, c.fired);  // the firing is already counted
    EXPECT_EQ(t->currentCount(), c.fired);
    EXPECT_EQ(completed, c.completed ? 1 : 0);
    EXPECT_EQ(t->running(), c.running);
  }
}

TEST_F(SchedulerTest, StartingARunningTimerChangesNothing) {
  auto t = sched.createTimer(scope, 100, 0);
  int fired = 0;
  t->timer.connect([&] { ++fired; });
  t->start();
  sched.advance(60);
  t->start();  // would push the firing to 160 if it restarted
  sched.advance(40);
  EXPECT_EQ(fired, 1);
  // The second start() must not have queued a second entry beside the first.
  EXPECT_EQ(sched.pendingCount(), 1u);
}

// The first run fires at 100 and 200 and completes. The restart at 250 sets the count back to 0
// and fires twice more, at 350 and 450.
TEST_F(SchedulerTest, StartingACompletedTimerBeginsAFreshRun) {
  auto t = sched.createTimer(scope, 100, 2);
  std::vector<double> at;
  t->timer.connect([&] { at.push_back(sched.now()); });
  t->start();
  sched.advance(250);
  ASSERT_EQ(t->currentCount(), 2);
  t->start();
  EXPECT_EQ(t->currentCount(), 0);
  sched.advance(250);
  EXPECT_EQ(at, (std::vector<double>{100, 200, 350, 450}));
}

// Stopped at 150 with one firing done, the timer starts again at 250 and waits the full 100 ms,
// not the 50 that were left. Two of the three repeats remain, so it fires at 350 and 450 and then
// ends.
TEST_F(SchedulerTest, StopKeepsTheCountAndStartResumesWithAFreshDelay) {
  auto t = sched.createTimer(scope, 100, 3);
  std::vector<double> at;
  t->timer.connect([&] { at.push_back(sched.now()); });
  t->start();
  sched.advance(150);
  t->stop();
  EXPECT_EQ(t->currentCount(), 1);
  sched.advance(100);
  t->start();
  sched.advance(1000);
  EXPECT_EQ(at, (std::vector<double>{100, 350, 450}));
  t->reset();
  EXPECT_EQ(t->currentCount(), 0);
  EXPECT_FALSE(t->running());
}

// The new delay counts from the call: set to 30 at 50, the timer fires at 80 and 110, not at 100.
TEST_F(SchedulerTest, SetDelayRestartsARunningTimer) {
  auto t = sched.createTimer(scope, 100, 0);
  std::vector<double> at;
  t->timer.connect([&] { at.push_back(sched.now()); });
  t->start();
  sched.advance(50);
  t->setDelay(30);
  sched.advance(70);
  EXPECT_EQ(at, (std::vector<double>{80, 110}));
}

TEST_F(SchedulerTest, HandlerMayStopResetOrRestartItsOwnTimer) {
  enum class Act { Stop, Reset, Restart, EndScope };
  struct Case {
    Act act;
    std::vector<double> expected;
  };
  for (const Case& c : {Case{Act::Stop, {100}}, Case{Act::Reset, {100}}, Case{Act::Restart, {100, 200, 300}},
                        Case{Act::EndScope, {100}}}) {
    // The last row ends its scope for good, so a scope shared by the rows would not do.
    Scope s;
    auto t = sched.createTimer(s, 100, 3);
    std::vector<double> at;
    // The clock runs on from row to row; the instants are kept relative to this.
    const double start = sched.now();
    t->timer.connect([&, act = c.act] {
      at.push_back(sched.now() - start);
      // Acts on the first firing only. Otherwise the restarting row would stop and start again
      // each time.
      if (at.size() > 1) return;
      switch (act) {
        case Act::Stop:
          t->stop();
          break;
        case Act::Reset:
          t->reset();
          break;
        // stop() keeps the count of 1, so the restarted timer has two firings left, at 200 and
        // 300.
        case Act::Restart:
          t->stop();
          t->start();
          break;
        case Act::EndScope:
          s.end();
          break;
      }
    });
    t->start();
    sched.advance(1000);
    EXPECT_EQ(at, c.expected) << static_cast<int>(c.act);
  }
}

// Completion is decided after the handler returns. The first two firings restart the timer and so
// hold back the event; the third, at 300, lets it through once.
TEST_F(SchedulerTest, HandlerRestartingACompletedTimerSuppressesComplete) {
  auto t = sched.createTimer(scope, 100, 1);
  int fired = 0, completed = 0;
  t->timer.connect([&] {
    if (++fired < 3) t->start();
  });
  t->complete.connect([&] { ++completed; });
  t->start();
  sched.advance(1000);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(SchedulerTest, CancelledCallNeverRuns) {
  auto a = sched.callLater(scope, 100, note("a"));
  auto b = sched.callLater(scope, 100, note("b"));
  EXPECT_TRUE(a.pending());
  a.cancel();
  EXPECT_FALSE(a.pending());
  // A cancelled call leaves the pending count at once, not when its instant comes.
  EXPECT_EQ(sched.pendingCount(), 1u);
  sched.advance(200);
  EXPECT_EQ(trace, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(b.pending());
  b.cancel();  // after it ran: harmless
}

// A delay of 0 puts the inner call on the current instant, behind what is queued there, and the
// same advance still reaches it.
TEST_F(SchedulerTest, CallLaterFromAHandlerAtTheSameInstantRunsInThatPass) {
  sched.callLater(scope, 50, [&] {
    trace.push_back("outer");
    sched.callLater(scope, 0, note("inner"));
  });
  sched.advance(50);
  EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(SchedulerTest, EndingAScopeEndsEverythingInItAndItsChildren) {
  Scope screen;
  Scope flight = Scope::childOf(screen);
  int ran = 0;
  for (Scope* s : {&screen, &flight}) {
    auto t = sched.createTimer(*s, 100, 0);
    t->timer.connect([&] { ++ran; });
    t->start();
    sched.callLater(*s, 100, [&] { ++ran; });
    sched.onFrame(*s, [&] { ++ran; });
  }
  // Created while the scope is alive but started after its end: start() must then leave the timer
  // stopped.
  auto later = sched.createTimer(flight, 100, 0);
  screen.end();
  EXPECT_FALSE(flight.alive());
  later->start();
  EXPECT_FALSE(later->running());
  sched.advance(1000);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(sched.pendingCount(), 0u);
}

TEST_F(SchedulerTest, EndingAChildLeavesTheParentRunning) {
  Scope flight = Scope::childOf(scope);
  sched.callLater(flight, 10, note("flight"));
  sched.callLater(scope, 10, note("screen"));
  flight.end();
  sched.advance(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"screen"}));
}

// The block drops the test's only handle. A running timer has to be kept alive by the scheduler,
// together with its handlers, until its repeats are used up.
TEST_F(SchedulerTest, TimerOutlivesItsLastHandleWhileRunning) {
  int fired = 0;
  {
    auto t = sched.createTimer(scope, 100, 2);
    t->timer.connect([&] { ++fired; });
    t->start();
  }
  sched.advance(500);
  EXPECT_EQ(fired, 2);
}

// Posted work has no due instant and runs at the start of the next advance, so it comes before the
// call that was queued earlier.
TEST_F(SchedulerTest, PostedWorkRunsFirstOnTheNextAdvance) {
  sched.callLater(scope, 10, note("due"));
  sched.post(note("posted"));
  EXPECT_TRUE(trace.empty());
  sched.advance(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"posted", "due"}));
}

TEST_F(SchedulerTest, PostFromOtherThreadsIsSafe) {
  std::atomic<int> done{0};
  int ran = 0;  // touched only on the loop
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) sched.post([&] { ++ran; });
      ++done;
    });
  while (done < 4) sched.advance(1);
  for (auto& th : workers) th.join();
  // A worker may post its last items after the loop's final advance has taken the posted work;
  // this one collects them.
  sched.advance(1);
  EXPECT_EQ(ran, 4000);
}

// The inner call is ignored, so the clock still reads 10 in the handler and the outer advance goes
// on to its own end at 20.
TEST_F(SchedulerTest, NestedAdvanceDoesNothing) {
  sched.callLater(scope, 10, [&] {
    sched.advance(1000);
    trace.push_back("at " + std::to_string(static_cast<int>(sched.now())));
  });
  sched.advance(20);
  EXPECT_EQ(trace, (std::vector<std::string>{"at 10"}));
  EXPECT_DOUBLE_EQ(sched.now(), 20);
}

// A zero delay is raised to the smallest step. Without that the timer would be due again at the
// same instant and the advance would not end.
TEST_F(SchedulerTest, ZeroDelayTimerStillMovesForward) {
  auto t = sched.createTimer(scope, 0, 0);
  int fired = 0;
  t->timer.connect([&] { ++fired; });
  t->start();
  sched.advance(1);
  EXPECT_EQ(fired, 24);  // one firing per unit of 1/24 ms
}

TEST_F(SchedulerTest, NegativeOrInvalidAdvanceLeavesTheClock) {
  sched.advance(-5);
  sched.advance(std::nan(""));
  EXPECT_DOUBLE_EQ(sched.now(), 0);
}

}  // namespace

namespace {

TEST(SignalConnection, DisconnectStopsTheHandlerAndOutlivingTheSignalIsSafe) {
  platform::Connection c;
  int calls = 0;
  // The use count shows whether a handler is still stored: each handler holds one copy besides
  // this one.
  auto token = std::make_shared<int>(0);
  {
    platform::Signal<int> s;
    c = s.connect([&calls, token](int n) { calls += n; });
    s.emit(2);
    EXPECT_TRUE(c.connected());
    c.disconnect();
    s.emit(5);
    EXPECT_EQ(calls, 2);
    c = s.connect([&calls, token](int n) { calls += n; });
  }
  // The handle does not keep the handler (and what it holds) alive past its signal.
  EXPECT_FALSE(c.connected());
  EXPECT_EQ(token.use_count(), 1);
  c.disconnect();
}

}  // namespace

namespace {

// A handler removed before its turn is skipped in the emit under way, so b does not run at all.
// One added during an emit waits for the next, which is why "late" shows up once, after the second
// "a".
TEST(SignalEmit, HandlersAddedOrRemovedDuringAnEmit) {
  platform::Signal<> s;
  std::vector<std::string> trace;
  platform::Connection second;
  s.connect([&] {
    trace.push_back("a");
    second.disconnect();
    s.connect([&] { trace.push_back("late"); });
  });
  second = s.connect([&] { trace.push_back("b"); });
  s.emit();
  s.emit();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "a", "late"}));
}

// The first handler emits again, and the inner run destroys the signal while the outer one is
// still in the handler. Both then finish, pushing 1 and 0, which needs the captured variables to
// outlive the signal. The second handler runs in neither emit.
TEST(SignalEmit, HandlerMayDestroyTheSignalEvenInANestedEmit) {
  struct Owner {
    platform::Signal<int> changed;
  };
  auto owner = std::make_unique<Owner>();
  auto held = std::make_shared<int>(0);
  std::vector<int> seen;
  owner->changed.connect([&, held](int depth) {
    seen.push_back(depth);
    if (depth == 0)
      owner->changed.emit(1);
    else
      owner.reset();  // the outer handler is still running
    seen.push_back(*held + depth);
  });
  owner->changed.connect([&](int depth) { seen.push_back(100 + depth); });
  owner->changed.emit(0);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 0}));
  // Once the outer emit is through, the handler and its copy of held must be released.
  EXPECT_EQ(held.use_count(), 1);
}

TEST(SignalEmit, ClearOrReplaceDuringAnEmitStopsTheRest) {
  platform::Signal<> s, other;
  int a = 0, b = 0, c = 0;
  s.connect([&] {
    ++a;
    s.clear();
  });
  s.connect([&] { ++b; });
  s.emit();
  // Finds no handlers left, so a stays at 1.
  s.emit();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(s.empty());

  other.connect([&] { ++c; });
  s.connect([&] {
    ++a;
    // Assigning replaces the handlers in the middle of the emit: the rest of the old ones are
    // dropped, and the new one waits for the next emit, where c becomes 1.
    s = other;
  });
  s.connect([&] { ++b; });
  s.emit();
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  s.emit();
  EXPECT_EQ(c, 1);
}

TEST(SignalEmit, ScopedHandlerStopsWithItsScope) {
  platform::Signal<> s;
  int n = 0;
  {
    Scope scope;
    auto c = s.connect(scope, [&] { ++n; });
    s.emit();
    scope.end();
    s.emit();
    EXPECT_TRUE(s.empty());
  }
  EXPECT_EQ(n, 1);
}

}  // namespace

namespace {

// The scheduler against a plain model of the ordering rule: one sorted list of
// (instant, scheduling order) with the frame after the items of its instant. Crowded, the
// ordinary delays fall on two instants, so that a frame holds dozens of items.
void matchesTheModel(bool crowded) {
  // One seeded generator makes both the items and the later advance steps, so a failing run
  // repeats exactly.
  platform::Random random(99);
  // Both ends are included: next() stays below 1, so pick(1, 4) gives 1 to 4.
  auto pick = [&](int lo, int hi) { return lo + static_cast<int>(random.next() * (hi - lo + 1)); };

  struct Item {
    int id;
    // Whole units of 1/24 ms, so that instants compare exactly and a frame is a whole number of
    // them.
    int64_t delayUnits;
    int repeats;  // firings left; 1 for a delayed call
  };
  std::vector<Item> items;
  for (int i = 0; i < 400; ++i) {
    // Sub-frame, ordinary and multi-lap delays, with many on the same instants.
    const int kind = pick(0, 3);
    const int ms = kind == 0   ? pick(1, 40)
                   : kind == 1 ? pick(1, crowded ? 2 : 20) * 250
                   : kind == 2 ? pick(1, 5000)
                               : pick(10000, 40000);
    items.push_back({i, ms * Scheduler::kUnitsPerMs, pick(1, 4)});
  }

  // ---- the model
  struct Due {
    int64_t at;
    // Grows with each queueing and breaks ties between items due at the same instant.
    uint64_t seq;
    int id;
  };
  std::vector<std::string> expected;
  size_t stillQueued = 0;
  {
    std::vector<Due> queue;
    uint64_t seq = 0;
    std::vector<int> left;
    for (const Item& it : items) {
      queue.push_back({it.delayUnits, seq++, it.id});
      left.push_back(it.repeats);
    }
    const int64_t end = 60000 * Scheduler::kUnitsPerMs;
    int64_t nextFrame = Scheduler::kUnitsPerFrame;
    for (;;) {
      auto first = std::min_element(queue.begin(), queue.end(), [](const Due& a, const Due& b) {
        return a.at != b.at ? a.at < b.at : a.seq < b.seq;
      });
      const bool itemDue = first != queue.end() && first->at <= end;
      // An item due exactly on a frame instant goes before the frame, hence the equality.
      if (itemDue && first->at <= nextFrame) {
        // Copied, because the erase below invalidates the iterator.
        const Due d = *first;
        queue.erase(first);
        expected.push_back(std::to_string(d.id) + "@" + std::to_string(d.at));
        // A repeat gets a new sequence number and so lines up behind items already queued for its
        // next instant.
        if (--left[d.id] > 0) queue.push_back({d.at + items[d.id].delayUnits, seq++, d.id});
      } else if (nextFrame <= end) {
        expected.push_back("frame@" + std::to_string(nextFrame));
        nextFrame += Scheduler::kUnitsPerFrame;
      } else {
        break;
      }
    }
    stillQueued = queue.size();
  }

  // ---- the scheduler
  Scheduler sched;
  Scope scope;
  std::vector<std::string> got;
  auto stamp = [&](const std::string& what) {
    // The clock reports milliseconds as a double; rounding back to units gives the integer text
    // that the model writes.
    got.push_back(what + "@" + std::to_string(std::llround(sched.now() * Scheduler::kUnitsPerMs)));
  };
  sched.onFrame(scope, [&] { stamp("frame"); });
  std::vector<std::shared_ptr<platform::Timer>> timers;
  for (const Item& it : items) {
    const double ms = static_cast<double>(it.delayUnits) / Scheduler::kUnitsPerMs;
    // Some single firings go through callLater, the others through timers. Both are queued in the
    // order of the items, which matches the model's sequence numbers.
    if (it.id % 5 == 0 && it.repeats == 1) {
      sched.callLater(scope, ms, [&, id = it.id] { stamp(std::to_string(id)); });
    } else {
      auto t = sched.createTimer(scope, ms, it.repeats);
      t->timer.connect([&, id = it.id] { stamp(std::to_string(id)); });
      t->start();
      timers.push_back(t);
    }
  }
  double advanced = 0;
  while (advanced < 60000) {
    // The steps are uneven, from 1 to 3000 ms, since the order must not depend on how the time is
    // cut up. The minimum makes the last step end at 60000.
    const double step = std::min(60000 - advanced, static_cast<double>(pick(1, 3000)));
    sched.advance(step);
    advanced += step;
  }
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "at " << i;
  // Makes sure that items were left over, so the comparison of pending counts below is not one of
  // zeros.
  EXPECT_GT(stillQueued, 0u);
  EXPECT_EQ(sched.pendingCount(), stillQueued);
}

TEST(SchedulerModel, MatchesTheOrderingRuleOverManyTimersAndCalls) {
  matchesTheModel(false);
}

TEST(SchedulerModel, MatchesTheOrderingRuleWithDozensOfItemsInAFrame) {
  matchesTheModel(true);
}

}  // namespace

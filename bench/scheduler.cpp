// The scheduler under a full load: 10 000 live timers plus the 24 fps frame loop.
// The counter sim_seconds_per_second is simulated time run per wall-clock second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

namespace {

void BM_TimersAndFrames(benchmark::State& state) {
  platform::Scheduler sched;
  platform::Scope scope;
  platform::Random random(5);
  const int timerCount = static_cast<int>(state.range(0));
  std::vector<std::shared_ptr<platform::Timer>> timers;
  timers.reserve(timerCount);
  uint64_t fired = 0, frames = 0;
  for (int i = 0; i < timerCount; ++i) {
    // Delays like the game's: one-second ticks and route or spawn timers of a few seconds.
    const double delay = i % 4 == 0 ? 1000.0 : 250.0 + static_cast<int>(random.next() * 4750);
    auto t = sched.createTimer(scope, delay, 0);
    t->timer.connect(scope, [&fired] { ++fired; });
    t->start();
    timers.push_back(std::move(t));
  }
  sched.onFrame(scope, [&frames] { ++frames; });

  constexpr double kStepMs = 10000;
  for (auto _ : state) sched.advance(kStepMs);

  benchmark::DoNotOptimize(fired);
  state.counters["sim_seconds_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kStepMs / 1000.0, benchmark::Counter::kIsRate);
  state.counters["firings_per_second"] =
      benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TimersAndFrames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FrameLoopOnly(benchmark::State& state) {
  platform::Scheduler sched;
  platform::Scope scope;
  uint64_t frames = 0;
  for (int i = 0; i < 8; ++i) sched.onFrame(scope, [&frames] { ++frames; });
  for (auto _ : state) sched.runFrames(24);
  benchmark::DoNotOptimize(frames);
  state.counters["sim_seconds_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameLoopOnly);

}  // namespace

BENCHMARK_MAIN();

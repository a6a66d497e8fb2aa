// A whole airport shift on the virtual clock: the game starts on the headless backend, a
// fresh guest profile is made by the chooser's own guest button, the airport's screen is
// switched to, and 20 virtual minutes run with the spawn timers on. Nothing is commanded:
// arrivals land by themselves, aircraft that wait for the controller keep waiting.
//
// Counters: sim_seconds_per_second (virtual seconds run per wall-clock second),
// frames_per_second (display frames per wall-clock second) and the arrivals, departures and
// crashes the shift booked, so the run is seen to carry real traffic. Left alone, a shift
// usually ends at its crash limit: the game-over alert pauses it and the rest of the 20
// minutes runs paused. So live_seconds tells how long it ran unpaused, and
// live_sim_seconds_per_second the speed of that busy part alone. The run is seeded, so
// every iteration books the same numbers; one that does not is reported as an error.
//
// The store lives in a fresh folder of the build folder, so that its writes and syncs reach
// the disk (the system's temporary folder may be in memory). speed_cpu is virtual seconds
// per second of the frame thread's CPU time, and wall_over_cpu the shift's wall time over
// that CPU time: what the frame thread waits for (the disk, mostly) shows there, as do
// other programs that keep the processors busy. So frame_thread_waits tells how often a
// shift's frame thread blocked (on the disk or a lock) and frame_thread_preemptions how
// often it was put aside for another thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "ThreadCpu.h"
#include "general/Aircraft.h"
#include "general/ChooseProfile.h"
#include "general/Intro.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempFolder.h"

namespace {

constexpr double kShiftMs = 20 * 60 * 1000.0;
constexpr uint64_t kSeed = 2026;

struct Tally {
  int arrivals = 0;
  int departures = 0;
  int crashes = 0;
  int active = 0;  // aircraft in play at the end
  bool paused = false;
  double liveMs = 0;  // virtual time until the shift first paused (all of it if never)
  bool operator==(const Tally&) const = default;
};

// The game from start-up to the first frame of an airport's shift.
class ShiftRun {
 public:
  explicit ShiftRun(int airport) : hp_(options(folder_.path())) {
    root_ = std::make_shared<DidevavozER>(hp_.platform());
    hp_.stage().addChild(root_);
    Main& m = *root_->main;
    m.nextEvent(m.intro.get(), "chooseProfile");
    auto chooser = std::dynamic_pointer_cast<ChooseProfile>(m.gameState);
    if (!chooser) return;
    chooser->skipFunction();  // a new "Guest" profile, stored; on to the airport chooser
    m.nextEvent(m.gameState.get(), "level" + std::to_string(airport));
    level_ = std::dynamic_pointer_cast<Level>(m.gameState);
  }
  ~ShiftRun() {
    if (root_) root_->removeFromParent();
  }
  ShiftRun(const ShiftRun&) = delete;
  ShiftRun& operator=(const ShiftRun&) = delete;

  Level* level() const { return level_.get(); }
  std::string profileName() const { return root_->main->currentProfile.Name(); }
  platform::Scheduler& scheduler() { return hp_.scheduler(); }

  // Runs `ms` of virtual time in one-second steps; returns the wall time of the steps up
  // to the first one that left the level paused (all of them if none did). The wall and
  // CPU time of all the steps are kept.
  double run(double ms) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double cpuStart = threadCpuSeconds();
    const ThreadSwitches switchesStart = threadSwitches();
    double liveWall = -1;
    for (double done = 0; done < ms; done += kStepMs) {
      hp_.advance(kStepMs);
      if (liveWall < 0 && level_->paused) {
        liveMs_ = done + kStepMs;
        liveWall = std::chrono::duration<double>(Clock::now() - start).count();
      }
    }
    cpu_ = threadCpuSeconds() - cpuStart;
    wall_ = std::chrono::duration<double>(Clock::now() - start).count();
    const ThreadSwitches switchesEnd = threadSwitches();
    switches_ = {switchesEnd.waits - switchesStart.waits,
                 switchesEnd.preemptions - switchesStart.preemptions};
    if (liveWall < 0) {
      liveMs_ = ms;
      liveWall = wall_;
    }
    return liveWall;
  }
  double wallSeconds() const { return wall_; }
  double cpuSeconds() const { return cpu_; }
  ThreadSwitches switches() const { return switches_; }

  Tally tally() const {
    Tally t{level_->book.arrivals, level_->book.departures, level_->book.crashes, 0, level_->paused, liveMs_};
    for (const auto& a : level_->pool.aircraft) t.active += a->active ? 1 : 0;
    return t;
  }

 private:
  static platform::HeadlessOptions options(const std::string& storeFolder) {
    platform::HeadlessOptions o;
    o.seed = kSeed;
    o.quietLog = true;
    o.storeFolder = storeFolder;
    return o;
  }

  static constexpr double kStepMs = 1000;
  TempFolder folder_{ATC_BUILD_DIR};  // outlives the platform, whose store writes into it
  platform::HeadlessPlatform hp_;
  std::shared_ptr<DidevavozER> root_;
  std::shared_ptr<Level> level_;
  double liveMs_ = 0;
  double wall_ = 0;
  double cpu_ = 0;
  ThreadSwitches switches_;
};

void BM_AirportShift(benchmark::State& state) {
  const int airport = static_cast<int>(state.range(0));
  int64_t frames = 0;
  double liveWall = 0, wall = 0, cpu = 0;
  ThreadSwitches switches;
  Tally first;
  bool haveFirst = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<ShiftRun>(airport);
    if (!run->level() || run->profileName() != "Guest") {
      state.ResumeTiming();
      state.SkipWithError("the guest profile or the airport's screen did not start");
      return;
    }
    const int64_t framesBefore = run->scheduler().framesRun();
    state.ResumeTiming();

    liveWall += run->run(kShiftMs);

    state.PauseTiming();
    wall += run->wallSeconds();
    cpu += run->cpuSeconds();
    switches.waits += run->switches().waits;
    switches.preemptions += run->switches().preemptions;
    frames += run->scheduler().framesRun() - framesBefore;
    const Tally t = run->tally();
    run.reset();  // teardown is not part of the shift
    state.ResumeTiming();
    if (!haveFirst) {
      first = t;
      haveFirst = true;
    } else if (!(t == first)) {
      state.SkipWithError("two runs of the same seed booked different traffic");
      return;
    }
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["sim_seconds_per_second"] =
      benchmark::Counter(iterations * kShiftMs / 1000.0, benchmark::Counter::kIsRate);
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["arrivals"] = first.arrivals;
  state.counters["departures"] = first.departures;
  state.counters["crashes"] = first.crashes;
  state.counters["active_at_end"] = first.active;
  state.counters["paused_at_end"] = first.paused ? 1 : 0;
  state.counters["live_seconds"] = first.liveMs / 1000.0;
  if (liveWall > 0)
    state.counters["live_sim_seconds_per_second"] = iterations * first.liveMs / 1000.0 / liveWall;
  if (cpu > 0) {
    state.counters["speed_cpu"] = iterations * kShiftMs / 1000.0 / cpu;
    state.counters["wall_over_cpu"] = wall / cpu;
  }
  state.counters["frame_thread_waits"] = static_cast<double>(switches.waits) / iterations;
  state.counters["frame_thread_preemptions"] = static_cast<double>(switches.preemptions) / iterations;
}
BENCHMARK(BM_AirportShift)
    ->ArgName("airport")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// The scenario runner over a whole shift: an airport's shift scenario of tools/sim/scenarios
// (its profile, seed and commands) run for 20 virtual minutes with its full trace printed,
// from the start of the platform to the last line. The trace goes to /dev/null through a
// file stream, as `sim` writes it to a redirected standard output.
//
// Counters: speed_cpu (virtual seconds per second of this thread's CPU time), speed_wall
// (the same per wall-clock second) and trace_bytes (the size of one run's trace).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>

#include <nlohmann/json.hpp>

#include "ScenarioRunner.h"
#include "ThreadCpu.h"

namespace {

constexpr int kShiftFrames = 20 * 60 * 24;
constexpr double kShiftSeconds = kShiftFrames / 24.0;

// Counts what passes through on its way to another buffer.
class CountingBuffer : public std::streambuf {
 public:
  explicit CountingBuffer(std::streambuf* to) : to_(to) {}
  long long count() const { return count_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    ++count_;
    return to_->sputc(traits_type::to_char_type(c));
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    count_ += n;
    return to_->sputn(s, n);
  }
  int sync() override { return to_->pubsync(); }

 private:
  std::streambuf* to_;
  long long count_ = 0;
};

void BM_RunnerShift(benchmark::State& state) {
  const int airport = static_cast<int>(state.range(0));
  const std::string path =
      std::string(ATC_SOURCE_DIR) + "/tools/sim/scenarios/shift_airport" + std::to_string(airport) + ".json";
  std::ifstream file(path);
  if (!file) {
    state.SkipWithError(("cannot read " + path).c_str());
    return;
  }
  nlohmann::json scenario = nlohmann::json::parse(file, nullptr, false);
  if (scenario.is_discarded()) {
    state.SkipWithError(("not JSON: " + path).c_str());
    return;
  }
  scenario["frames"] = kShiftFrames;

  std::ofstream sink("/dev/null", std::ios::binary);
  double wall = 0, cpu = 0;
  long long bytes = 0;
  for (auto _ : state) {
    CountingBuffer counting(sink.rdbuf());
    std::ostream out(&counting);
    std::ostringstream err;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    const int status = sim::runScenario(scenario, out, err);
    out.flush();
    cpu += threadCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) {
      state.SkipWithError(("the scenario did not run: " + err.str()).c_str());
      return;
    }
    bytes = counting.count();
  }
  const double runs = static_cast<double>(state.iterations());
  if (cpu > 0) state.counters["speed_cpu"] = runs * kShiftSeconds / cpu;
  if (wall > 0) state.counters["speed_wall"] = runs * kShiftSeconds / wall;
  state.counters["trace_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RunnerShift)->ArgName("airport")->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

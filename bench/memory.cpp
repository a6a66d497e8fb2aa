// Resident memory after ten virtual minutes of the soak tool's random player with every
// frame drawn by the software renderer (soak --render): the caches of pictures, turned
// copies and texts are part of it. Counters: rss_end_mb (at the end), rss_first_shift_mb
// (after the first shift).
#include <benchmark/benchmark.h>

#include <sstream>

#include "Soak.h"
#include "platform/image/PictureMemory.h"

namespace {

void BM_SoakRenderMemory(benchmark::State& state) {
  platform::PictureMemory::giveLargeBlocksBack();  // as the real backend does
  soak::Report report;
  for (auto _ : state) {
    soak::Options o;
    o.seed = 1;
    o.minutes = 10;
    o.render = true;
    o.reportEveryMinutes = 1;
    std::ostringstream progress;
    report = soak::run(o, progress);
  }
  if (!report.violations.empty()) return state.SkipWithError(report.violations.front().c_str());
  state.counters["rss_end_mb"] = static_cast<double>(report.rssEndKb) / 1024.0;
  state.counters["rss_first_shift_mb"] = static_cast<double>(report.rssStartKb) / 1024.0;
}
BENCHMARK(BM_SoakRenderMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

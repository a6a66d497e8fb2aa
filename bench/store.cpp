// The store of 10 000 profiles (years of guest play on a shared tablet), in a fresh folder
// of the build folder so that its writes and syncs reach the disk. The data is read back
// from its file first, as the game has it after start-up.
//
// BM_StoreFlush10000Profiles: the writer thread's part of one flush, from the snapshot
// handed over to the file in place: the encoding, the write, the fsync of the file and of
// its folder, and the renames. Goal: at most 50 ms.
// BM_StoreSnapshot10000Profiles: what the frame thread alone spends on that flush (the
// snapshot handed to the writer); BM_StoreSnapshot10000ProfilesMadeInMemory: the same for
// profiles all made in this session (their keys not shared, as a file's are);
// BM_StoreEncode10000Profiles: the writer's encoding alone. BM_StoreOpen10000Profiles:
// reading and parsing the file at start-up. Counters: bytes (the file's size).
// BM_StoreOpenPeakMemory/N: the peak of resident memory while a store of N profiles opens,
// over the file's size (counter peak_over_file; goal: at most 3). Linux only.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/store/StoreJson.h"
#include "support/ManyProfiles.h"
#include "support/ResidentMemory.h"

namespace fs = std::filesystem;

namespace {

constexpr int kProfiles = 10000;

// A store of `profiles` profiles on disk, in a folder removed at the end.
struct StoreOnDisk {
  std::string folder;
  platform::Log log;
  std::unique_ptr<platform::StoreService> service;
  std::shared_ptr<platform::Store> store;

  explicit StoreOnDisk(int profiles = kProfiles, bool readBack = true) {
    std::string pattern = (fs::path(ATC_BUILD_DIR) / "bench-store-XXXXXX").string();
    folder = ::mkdtemp(pattern.data()) ? pattern : "";
    log.setQuiet(true);
    service = std::make_unique<platform::StoreService>(folder, &log);
    store = service->open("SavedData31");
    store->data()->fields = storeWithProfiles(profiles)->fields;
    store->flushNow();
    if (readBack) reopen();
  }
  ~StoreOnDisk() {
    store.reset();
    service.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void reopen() {
    store.reset();
    service = std::make_unique<platform::StoreService>(folder, &log);
    store = service->open("SavedData31");
  }
  double bytes() const { return static_cast<double>(fs::file_size(store->path())); }
};

void BM_StoreFlush10000Profiles(benchmark::State& state) {
  StoreOnDisk s;
  int round = 0;
  for (auto _ : state) {
    s.store->data()->set("receivedMessageNumber", ++round);
    s.store->flush();  // the snapshot is taken and handed over: the writer starts
    const auto began = std::chrono::steady_clock::now();
    if (!s.store->finishWrites()) state.SkipWithError("the flush failed");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
  state.counters["bytes"] = s.bytes();
}
BENCHMARK(BM_StoreFlush10000Profiles)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

void snapshots(benchmark::State& state, const StoreOnDisk& s) {
  for (auto _ : state) {
    std::string snapshot = platform::StoreJson::snapshot(*s.store->data(), 16 << 20);
    benchmark::DoNotOptimize(snapshot);
  }
  state.counters["bytes"] = s.bytes();
}

void BM_StoreSnapshot10000Profiles(benchmark::State& state) {
  snapshots(state, StoreOnDisk());
}
BENCHMARK(BM_StoreSnapshot10000Profiles)->Unit(benchmark::kMillisecond);

void BM_StoreSnapshot10000ProfilesMadeInMemory(benchmark::State& state) {
  snapshots(state, StoreOnDisk(kProfiles, false));
}
BENCHMARK(BM_StoreSnapshot10000ProfilesMadeInMemory)->Unit(benchmark::kMillisecond);

void BM_StoreEncode10000Profiles(benchmark::State& state) {
  StoreOnDisk s;
  const std::string snapshot = platform::StoreJson::snapshot(*s.store->data());
  for (auto _ : state) {
    auto encoded = platform::StoreJson::encodeSnapshot(snapshot);
    benchmark::DoNotOptimize(encoded);
  }
  state.counters["bytes"] = s.bytes();
}
BENCHMARK(BM_StoreEncode10000Profiles)->Unit(benchmark::kMillisecond);

void BM_StoreOpen10000Profiles(benchmark::State& state) {
  StoreOnDisk s;
  for (auto _ : state) {
    platform::StoreService reader(s.folder, &s.log);
    benchmark::DoNotOptimize(reader.open("SavedData31")->data());
  }
  state.counters["bytes"] = s.bytes();
}
BENCHMARK(BM_StoreOpen10000Profiles)->Unit(benchmark::kMillisecond);

void BM_StoreOpenPeakMemory(benchmark::State& state) {
  StoreOnDisk s(static_cast<int>(state.range(0)), false);
  s.store.reset();
  s.service.reset();
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ::malloc_trim(0);  // what was freed goes back to the system: the peak is the open's own
    const long before = statusKb("VmRSS");
    const bool counted = resetPeak();
    state.ResumeTiming();
    {
      platform::StoreService reader(s.folder, &s.log);
      benchmark::DoNotOptimize(reader.open("SavedData31")->data());
      state.PauseTiming();
      if (!counted) state.SkipWithError("the peak of resident memory cannot be reset here");
      worst = std::max(worst, static_cast<double>(statusKb("VmHWM") - before) * 1024);
    }
    state.ResumeTiming();
  }
  s.reopen();
  state.counters["bytes"] = s.bytes();
  state.counters["peak_bytes"] = worst;
  state.counters["peak_over_file"] = worst / s.bytes();
}
BENCHMARK(BM_StoreOpenPeakMemory)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

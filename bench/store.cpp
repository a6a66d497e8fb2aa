// The store of 10 000 profiles (years of guest play on a shared tablet), in a fresh folder
// of the build folder so that its writes and syncs reach the disk.
//
// BM_StoreFlush10000Profiles: the writer thread's part of one flush, from the snapshot
// handed over to the file in place: the encoding, the write, the fsync of the file and of
// its folder, and the renames. Goal: at most 50 ms.
// BM_StoreSnapshot10000Profiles: what the frame thread alone spends on that flush (the
// snapshot handed to the writer); BM_StoreEncode10000Profiles: the writer's encoding
// alone. BM_StoreOpen10000Profiles: reading and parsing the file
// at start-up. Counters: bytes (the file's size).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/store/StoreJson.h"
#include "support/ManyProfiles.h"

namespace fs = std::filesystem;

namespace {

constexpr int kProfiles = 10000;

// A store of kProfiles profiles on disk, in a folder removed at the end.
struct StoreOnDisk {
  std::string folder;
  platform::Log log;
  std::unique_ptr<platform::StoreService> service;
  std::shared_ptr<platform::Store> store;

  StoreOnDisk() {
    std::string pattern = (fs::path(ATC_BUILD_DIR) / "bench-store-XXXXXX").string();
    folder = ::mkdtemp(pattern.data()) ? pattern : "";
    log.setQuiet(true);
    service = std::make_unique<platform::StoreService>(folder, &log);
    store = service->open("SavedData31");
    store->data()->fields = storeWithProfiles(kProfiles)->fields;
    store->flushNow();
  }
  ~StoreOnDisk() {
    store.reset();
    service.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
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

void BM_StoreSnapshot10000Profiles(benchmark::State& state) {
  StoreOnDisk s;
  for (auto _ : state) {
    std::string snapshot = platform::StoreJson::snapshot(*s.store->data(), 16 << 20);
    benchmark::DoNotOptimize(snapshot);
  }
  state.counters["bytes"] = s.bytes();
}
BENCHMARK(BM_StoreSnapshot10000Profiles)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();

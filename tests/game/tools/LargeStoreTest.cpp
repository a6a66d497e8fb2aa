// Stores far larger than years of play make: open, change, flush, reopen, with the time
// each step takes and the memory reading takes printed in the test's output.
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "general/Vocabulary.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "support/ManyProfiles.h"
#include "support/ResidentMemory.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

size_t profiles(const platform::RecordPtr& data) {
  auto list = data->get(StoreKey::savedProfileArray).asList();
  return list ? list->items.size() : 0;
}

}  // namespace

class LargeStore : public testing::TestWithParam<int> {};

TEST_P(LargeStore, OpensChangesFlushesAndReopensWhole) {
  const int count = GetParam();
  TempFolder folder;
  platform::Log log;
  log.setQuiet(true);
  auto start = std::chrono::steady_clock::now();
  {
    platform::StoreService service(folder.path(), &log);
    auto store = service.open("S");
    store->data()->fields = storeWithProfiles(count)->fields;
    ASSERT_TRUE(store->flushNow());
  }
  const double firstFlushMs = msSince(start);
  const double bytes = static_cast<double>(fs::file_size(fs::path(folder.path()) / "S.json"));

  ::malloc_trim(0);  // what the first phase freed goes back to the system: the peak is the open's own
  const long rssBefore = statusKb("VmRSS");
  const bool peakCounted = resetPeak();
  start = std::chrono::steady_clock::now();
  platform::StoreService service(folder.path(), &log);
  auto store = service.open("S");
  const double openMs = msSince(start);
  const long peakKb = statusKb("VmHWM") - rssBefore;
  ASSERT_EQ(profiles(store->data()), static_cast<size_t>(count));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  // A change: one more profile and a new best at airport 3 for the first one.
  auto list = store->data()->get(StoreKey::savedProfileArray).asList();
  list->items.front().asRecord()->get("earnings").asRecord()->set("level3", 987654.5);
  list->items.push_back(
      platform::Value(storeWithProfiles(1)->get(StoreKey::savedProfileArray).asList()->items[0]));
  start = std::chrono::steady_clock::now();
  ASSERT_TRUE(store->flush());
  const double frameMs = msSince(start);  // what the frame thread spends on it
  ASSERT_TRUE(store->finishWrites());
  const double flushMs = msSince(start);
  store.reset();
  service = platform::StoreService(folder.path(), &log);
  auto again = service.open("S")->data();
  ASSERT_EQ(profiles(again), static_cast<size_t>(count) + 1);
  EXPECT_EQ(again->get(StoreKey::savedProfileArray)
                .asList()
                ->items.front()
                .asRecord()
                ->get("earnings")
                .asRecord()
                ->get("level3")
                .asNumber(),
            987654.5);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  std::printf(
      "store of %d profiles: %.1f MB; first flush %.0f ms; open %.0f ms, peak memory while opening %s; "
      "flush of a change %.0f ms (%.0f ms of it on the frame thread)\n",
      count, bytes / 1e6, firstFlushMs, openMs,
      peakCounted ? (std::to_string(peakKb / 1024) + " MB (" +
                     std::to_string(peakKb * 1024.0 / bytes).substr(0, 4) + " x the file)")
                        .c_str()
                  : "not counted",
      flushMs, frameMs);
}

INSTANTIATE_TEST_SUITE_P(Profiles, LargeStore, testing::Values(20000, 50000));

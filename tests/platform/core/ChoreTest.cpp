// A chore is done once: by a helper that takes it, or else by whoever needs it done, who
// waits only for a helper already at it.
#include "platform/core/Chore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace platform;

TEST(Chore, FinishDoesTheWorkWhenNoHelperTookIt) {
  int runs = 0;
  Chore chore([&] { ++runs; });
  chore.finish();
  EXPECT_EQ(runs, 1);
  chore.take();  // a helper coming late
  chore.finish();
  EXPECT_EQ(runs, 1);
}

TEST(Chore, FinishWaitsForAHelperAtItAndDoesNotRedoIt) {
  std::atomic<int> runs{0};
  std::atomic<bool> started{false}, release{false};
  std::thread::id by;
  Chore chore([&] {
    started = true;
    while (!release) std::this_thread::yield();
    by = std::this_thread::get_id();
    ++runs;
  });
  std::thread helper([&] { chore.take(); });
  while (!started) std::this_thread::yield();
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release = true;
  });
  chore.finish();  // returns only once the helper is through
  EXPECT_EQ(runs.load(), 1);
  EXPECT_EQ(by, helper.get_id());
  helper.join();
  releaser.join();
}

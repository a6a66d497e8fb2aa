// A child process flushes a store in a loop and is killed at random moments; every store
// reopened afterwards must be whole, from its main file, and never older than before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Round n of the loop: a counter, a list of n profiles and a check sum over both.
void fillRound(Record& data, int n) {
  auto list = List::make();
  for (int i = 0; i < n % 40; ++i) {
    auto profile = Record::make();
    profile->set("Name", "Player " + std::to_string(i));
    profile->set("earnings", n * 1000.5 + i);
    list->items.push_back(Value(profile));
  }
  data.set("round", n);
  data.set("savedProfileArray", Value(list));
  data.set("check", n * 7 + static_cast<int>(list->items.size()));
}

// Empty when `data` is one whole round; else what is wrong.
std::string wholeRound(const RecordPtr& data) {
  const int n = static_cast<int>(data->get("round").asNumber(-1));
  auto list = data->get("savedProfileArray").asList();
  if (n < 0 || !list) return "no round";
  if (static_cast<int>(list->items.size()) != n % 40) return "list of another round";
  if (data->get("check").asNumber() != n * 7 + n % 40) return "check sum of another round";
  for (size_t i = 0; i < list->items.size(); ++i) {
    auto p = list->items[i].asRecord();
    if (!p || p->get("earnings").asNumber() != n * 1000.5 + static_cast<double>(i))
      return "profile of another round";
  }
  return {};
}

TEST(StoreKill, KillsDuringAFlushLoopLeaveAWholeStore) {
  TempFolder dir;
  Log log;
  log.setQuiet(true);
  {
    StoreService service(dir.path(), &log);
    auto store = service.open("S");
    fillRound(*store->data(), 0);
    ASSERT_TRUE(store->flushNow());
  }

  std::mt19937 random(20240522);
  std::uniform_int_distribution<int> delayUs(0, 25000);
  int lastRound = 0;
  int advanced = 0;
  constexpr int kKills = 300;
  for (int kill = 0; kill < kKills; ++kill) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log childLog;
      childLog.setQuiet(true);
      StoreService service(dir.path(), &childLog);
      auto store = service.open("S");
      if (store->readOnly()) ::_exit(3);
      const char ready = 1;  // the loop begins: the random moment counts from here
      if (::write(started[1], &ready, 1) != 1) ::_exit(4);
      for (int n = static_cast<int>(store->data()->get("round").asNumber()) + 1;; ++n) {
        fillRound(*store->data(), n);
        if (!store->flushNow()) ::_exit(2);
      }
    }
    ::close(started[1]);
    char ready = 0;
    const bool began = ::read(started[0], &ready, 1) == 1;
    ::close(started[0]);
    if (began) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the child ended by itself with "
                                     << WEXITSTATUS(status);

    log.clear();
    StoreService service(dir.path(), &log);
    auto store = service.open("S");
    ASSERT_FALSE(store->readOnly()) << "kill " << kill << ": the lock outlived its process";
    ASSERT_EQ(wholeRound(store->data()), "") << "kill " << kill;
    ASSERT_TRUE(log.lines().empty()) << "kill " << kill << ": " << log.lines().front();
    const int round = static_cast<int>(store->data()->get("round").asNumber());
    ASSERT_GE(round, lastRound) << "kill " << kill << ": an older store came back";
    if (round > lastRound) ++advanced;
    lastRound = round;
  }
  // The kills fell at different moments of the loop, many of them after some flushes (how
  // many depends on how fast this machine flushes).
  EXPECT_GT(advanced, kKills / 10);
  std::printf("store kill test: %d kills, %d after a new flush, last round %d\n", kKills, advanced,
              lastRound);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++files;
  EXPECT_LE(files, 4u);  // the store, its backup, its lock and at most one cut-off temporary
}

}  // namespace

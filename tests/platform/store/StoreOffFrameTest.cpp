// The frame thread never writes the store: a child process forbids its main thread (the
// loop) every file write, fsync, rename and link with a seccomp filter of that thread
// alone, then flushes over and over while the loop runs. Any of those calls on the loop
// kills the child.
#include <gtest/gtest.h>

#include "support/NoFileWrites.h"

#if ATC_CAN_FORBID_FILE_WRITES
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/store/Store.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

// Runs `body` in a child process; its wait status.
int inChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST(StoreOffFrame, TheLoopNeverWritesTheStore) {
  struct Case {
    const char* what;
    bool writeOnTheLoop;  // the check itself: a write on the loop must be caught
  };
  for (const Case c :
       {Case{"flushes while the loop runs", false}, Case{"a file written on the loop", true}}) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    const int status = inChild([&] {
      Log log;
      log.setQuiet(true);
      Scheduler loop;
      StoreService service(dir.path(), &log, &loop);
      auto store = service.open("S");
      // A few rounds before the filter: the writer is running, and a sanitizer's checks
      // (which probe memory by writing it to a pipe) have seen every type of the loop.
      for (int round = -3; round <= 0; ++round) {
        store->data()->set("round", round);
        if (!store->flush()) return 2;
        loop.advance(10);
      }
      if (!store->finishWrites()) return 2;
      loop.advance(10);
      if (!forbidFileWritesOnThisThread()) return 3;
      if (c.writeOnTheLoop) {
        const int fd = ::open((dir.path() + "/other").c_str(), O_WRONLY | O_CREAT, 0644);
        ::close(fd);
        return 0;
      }
      for (int round = 1; round <= 200; ++round) {
        store->data()->set("round", round);
        if (!store->flush()) return 4;
        loop.advance(10);  // completions arrive on the loop
      }
      // Ends here, before anything is torn down (a sanitizer's checks of the teardown
      // would write to their pipe).
      ::_exit(!store->finishWrites() ? 5 : store->pending() ? 6 : 0);
    });
    if (c.writeOnTheLoop) {
      ASSERT_TRUE(WIFSIGNALED(status)) << "the filter did not catch a write on the loop";
      EXPECT_EQ(WTERMSIG(status), SIGSYS);
      continue;
    }
    ASSERT_FALSE(WIFSIGNALED(status)) << "the loop wrote the store (signal " << WTERMSIG(status) << ")";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    Log log;
    log.setQuiet(true);
    StoreService again(dir.path(), &log);
    EXPECT_EQ(again.open("S")->data()->get("round").asNumber(), 200);
  }
}

}  // namespace

#else
TEST(StoreOffFrame, TheLoopNeverWritesTheStore) {
  GTEST_SKIP() << "the check uses a seccomp filter of Linux on x86-64";
}
#endif

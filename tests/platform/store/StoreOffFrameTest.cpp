// The frame thread never writes the store: a child process forbids its main thread (the
// loop) every file write, fsync, rename and link with a seccomp filter of that thread
// alone, then flushes over and over while the loop runs. Any of those calls on the loop
// kills the child.
#include <gtest/gtest.h>

#if defined(__linux__) && defined(__x86_64__)
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/store/Store.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

// Kills the process when the calling thread (and threads it starts later) writes a file,
// makes one durable, or renames or links one. Writes to stdin, stdout and stderr pass.
bool forbidFileWritesOnThisThread() {
  std::vector<sock_filter> f;
  const auto ret = [&](unsigned action) { f.push_back(BPF_STMT(BPF_RET | BPF_K, action)); };
  const auto loadNr = [&] { f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))); };
  const auto loadArg = [&](int n) {
    f.push_back(
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * n)));
  };
  f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
  ret(SECCOMP_RET_ALLOW);
  loadNr();
  for (int nr : {SYS_fsync, SYS_fdatasync, SYS_sync_file_range, SYS_rename, SYS_renameat, SYS_renameat2,
                 SYS_link, SYS_linkat, SYS_creat}) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 1));
    ret(SECCOMP_RET_KILL_PROCESS);
  }
  // A write to a descriptor past the standard three.
  for (int nr : {SYS_write, SYS_pwrite64, SYS_writev, SYS_pwritev, SYS_pwritev2}) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 4));
    loadArg(0);
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 1, 0));
    ret(SECCOMP_RET_ALLOW);
    ret(SECCOMP_RET_KILL_PROCESS);
  }
  // An open for writing or creating (flags: the second argument of open, the third of openat).
  const unsigned writeFlags = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;
  for (auto [nr, arg] : {std::pair{SYS_open, 1}, std::pair{SYS_openat, 2}}) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 4));
    loadArg(arg);
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, writeFlags, 1, 0));
    ret(SECCOMP_RET_ALLOW);
    ret(SECCOMP_RET_KILL_PROCESS);
  }
  ret(SECCOMP_RET_ALLOW);
  sock_fprog prog{static_cast<unsigned short>(f.size()), f.data()};
  // Without the flag to synchronise threads, the filter is this thread's alone.
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) == 0;
}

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

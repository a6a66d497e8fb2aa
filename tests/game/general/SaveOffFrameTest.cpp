// A whole shift never writes the store on the frame thread: a child process plays one
// with every file write, fsync, rename and link of its frame thread forbidden (they kill
// it), while its bookings flush the store as they happen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "general/ChooseProfile.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "support/GameHarness.h"
#include "support/NoFileWrites.h"
#include "support/TempFolder.h"
#include "tools/UserProfile.h"

TEST(SaveOffFrame, AShiftNeverWritesTheStoreOnTheFrameThread) {
  if (!ATC_CAN_FORBID_FILE_WRITES) GTEST_SKIP() << "the check uses a seccomp filter of Linux on x86-64";
  if (kSanitizedBuild)
    GTEST_SKIP() << "a sanitizer's checks write to a pipe of their own on the frame thread";
#if ATC_CAN_FORBID_FILE_WRITES
  TempFolder folder;
  const pid_t child = ::fork();
  if (child == 0) {
    GameHarness h({.seed = 2026, .storeFolder = folder.path()});
    h.start();
    h.startScreen("chooseProfile");
    h.screen<ChooseProfile>()->skipFunction();  // a guest, stored
    h.main().nextEvent(h.main().gameState.get(), "level1");
    h.advance(1000);
    h.main().sharedObject->finishWrites();
    if (!forbidFileWritesOnThisThread()) ::_exit(3);
    for (int s = 0; s < 20 * 60; ++s) h.advance(1000);
    h.main().loadIntro(h.main().gameState.get());  // the shift closes: its flush is waited for
    ::_exit(h.main().sharedObject->pending() ? 4 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_FALSE(WIFSIGNALED(status)) << "the frame thread wrote a file (signal " << WTERMSIG(status) << ")";
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  platform::Log log;
  log.setQuiet(true);
  platform::StoreService stores(folder.path(), &log);
  auto list = stores.open(Main::kStoreName)->data()->get(StoreKey::savedProfileArray).asList();
  ASSERT_TRUE(list && list->items.size() == 1);
  EXPECT_GT(UserProfile::of(list->items[0].asRecord()).number(UserProfile::kMovements, 1), 0)
      << "the shift's bookings reached the disk";
#endif
}

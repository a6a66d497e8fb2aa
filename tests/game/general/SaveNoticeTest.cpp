// The notice on the title and in the profile chooser: shown while progress cannot be kept,
// gone once saving works again, and nothing made in between is lost.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "general/ChooseProfile.h"
#include "general/Intro.h"
#include "general/SaveNotice.h"
#include "general/Vocabulary.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"
#include "tools/UserProfile.h"

namespace fs = std::filesystem;
using Trouble = platform::Store::Trouble;

namespace {

std::shared_ptr<ChooseProfile> chooser(GameHarness& h) {
  h.startScreen("chooseProfile");
  return h.screen<ChooseProfile>();
}

// The notice's line on the title and in the chooser, or "" where it is hidden; the game
// ends on the chooser.
std::pair<std::string, std::string> notices(GameHarness& h) {
  h.main().loadIntro(h.main().gameState.get());
  auto intro = h.main().intro;
  const std::string onTitle = intro->saveNotice->visible ? intro->saveNotice->line->text : "";
  auto c = chooser(h);
  return {onTitle, c->saveNotice->visible ? c->saveNotice->line->text : ""};
}

// Lets the writes begun so far end and their outcome reach the loop.
void settle(GameHarness& h) {
  h.main().sharedObject->finishWrites();
  h.frames(1);
}

std::set<std::string> storedNames(GameHarness& h) {
  std::set<std::string> out;
  auto disk = h.storeOnDisk();
  if (auto list = disk ? disk->get(StoreKey::savedProfileArray).asList() : nullptr)
    for (const auto& item : list->items) out.insert(UserProfile::of(item.asRecord()).Name());
  return out;
}

}  // namespace

TEST(SaveNotice, EveryTroubleHasAShortLineAndNoneHasNone) {
  EXPECT_EQ(SaveNotice::textOf(Trouble::None), nullptr);
  for (Trouble t : {Trouble::HeldElsewhere, Trouble::NoLock, Trouble::KeptOff, Trouble::DiskFull,
                    Trouble::ReadOnly, Trouble::WriteFailed, Trouble::SetAside}) {
    ASSERT_NE(SaveNotice::textOf(t), nullptr);
    EXPECT_LE(std::string(SaveNotice::textOf(t)).size(), 50u) << "one line in the chooser";
  }
}

TEST(SaveNotice, ShowsWhileAnotherCopyHoldsTheStoreAndGoesOnceItIsTaken) {
  TempFolder folder;
  platform::Log otherLog;
  otherLog.setQuiet(true);
  auto other = std::make_unique<platform::StoreService>(folder.path(), &otherLog);
  other->open(Main::kStoreName);  // another running copy
  GameHarness h({.storeFolder = folder.path()});
  h.start();
  const std::string held = SaveNotice::textOf(Trouble::HeldElsewhere);
  EXPECT_EQ(notices(h), std::make_pair(held, held));

  chooser(h)->applyName("Ana");
  settle(h);
  EXPECT_EQ(notices(h), std::make_pair(held, held));
  other.reset();               // the other copy quits
  chooser(h)->skipFunction();  // a flush point
  settle(h);
  EXPECT_EQ(notices(h), std::make_pair(std::string(), std::string()));
  EXPECT_EQ(storedNames(h), (std::set<std::string>{"Ana", "Guest"}));
}

TEST(SaveNotice, AFullDiskShowsTheNoticeAndLosesNothingOnceSpaceIsBack) {
  TempFolder folder;
  const fs::path disk = fs::path(folder.path()) / "disk";
  fs::create_directories(disk);
  const bool mounted = ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") == 0;
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  if (!mounted)
    std::printf("no tmpfs can be mounted here (%s): a file size limit makes the writes fail instead\n",
                std::strerror(errno));
  {
    GameHarness h({.storeFolder = disk.string()});
    h.start();
    chooser(h)->applyName("Ana");
    settle(h);
    ASSERT_EQ(notices(h), std::make_pair(std::string(), std::string()));

    // The disk fills up.
    const fs::path filler = disk / "filler";
    if (mounted) {
      std::ofstream out(filler, std::ios::binary);
      const std::string block(4096, 'x');
      for (int i = 0; i < 128 && out; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    } else {
      rlimit tiny = saved;
      tiny.rlim_cur = 16;
      setrlimit(RLIMIT_FSIZE, &tiny);
    }
    chooser(h)->applyName("Bo");
    settle(h);
    const std::string full = SaveNotice::textOf(Trouble::DiskFull);
    EXPECT_EQ(notices(h), std::make_pair(full, full));
    EXPECT_EQ(storedNames(h), (std::set<std::string>{"Ana"})) << "the file before stays whole";

    // Space comes back: the next flush point writes everything.
    if (mounted)
      fs::remove(filler);
    else
      setrlimit(RLIMIT_FSIZE, &saved);
    chooser(h)->applyName("Cy");
    settle(h);
    EXPECT_EQ(notices(h), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(storedNames(h), (std::set<std::string>{"Ana", "Bo", "Cy"}));
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  if (mounted) ::umount2(disk.c_str(), MNT_DETACH);
}

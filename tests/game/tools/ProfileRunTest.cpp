// Profiles through the menus and across runs: the stored list and the profile in play,
// stamps that never collide, what reaches the device and when, and a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "general/ChooseProfile.h"
#include "levels/Level.h"
#include "popups/Alert_quit.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"
#include "tools/AdjustSavedData.h"
#include "tools/UserProfile.h"

namespace {

namespace fs = std::filesystem;

// Names a new profile on the profile chooser, as the player does.
void newProfile(GameHarness& h, const std::string& name) {
  h.startScreen("chooseProfile");
  auto chooser = h.screen<ChooseProfile>();
  ASSERT_TRUE(chooser);
  chooser->applyName(name);
}

// Chooses a stored profile on the profile chooser's list.
void chooseProfile(GameHarness& h, const std::string& lastPlayed) {
  h.startScreen("chooseProfile");
  auto chooser = h.screen<ChooseProfile>();
  ASSERT_TRUE(chooser);
  chooser->gridItemClick(lastPlayed);
}

UserProfile storedAt(const platform::RecordPtr& data, size_t i) {
  return UserProfile::of(data->get("savedProfileArray").asList()->items.at(i).asRecord());
}

// Starts airport 1 in endurance through the level chooser.
Level& startShift(GameHarness& h, int airport = 1) {
  h.main().levelStyle = 1;
  h.startScreen("chooseLevel");
  h.startScreen("level" + std::to_string(airport));
  h.frames(2);
  return *h.screen<Level>();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(ProfileRun, ProfilesNamedInOneSecondGetStampsOfTheirOwn) {
  GameHarness h;
  h.start();
  for (const char* name : {"Ann", "Bob", "Cy"}) newProfile(h, name);
  auto& list = *h.main().profileArray;
  ASSERT_EQ(list.items.size(), 3u);
  std::set<std::string> stamps;
  for (size_t i = 0; i < 3; ++i) stamps.insert(storedAt(h.store(), i).LastPlayed());
  EXPECT_EQ(stamps.size(), 3u);
  // The stamps keep the date text's form: the current second and the seconds after it.
  EXPECT_EQ(storedAt(h.store(), 0).LastPlayed(), h.services().date.text());
  EXPECT_EQ(storedAt(h.store(), 1).LastPlayed(),
            platform::DateSource::format(h.services().date.secondsNow() + 1));
}

TEST(ProfileRun, ShiftStampsNeverTakeAnotherProfilesStamp) {
  GameHarness h;
  h.start();
  newProfile(h, "Ann");
  const std::string ann = h.main().currentProfile.LastPlayed();
  newProfile(h, "Bob");
  const std::string bob = h.main().currentProfile.LastPlayed();
  chooseProfile(h, ann);
  Level& level = startShift(h);  // in the same second as both stamps
  const std::string annNow = h.main().currentProfile.LastPlayed();
  EXPECT_NE(annNow, ann);
  EXPECT_NE(annNow, bob);
  EXPECT_EQ(storedAt(h.store(), 0).LastPlayed(), annNow);
  EXPECT_EQ(storedAt(h.store(), 1).LastPlayed(), bob);

  level.book.adjustCount("arrival", 1000);
  EXPECT_EQ(storedAt(h.store(), 0).number(UserProfile::kMovements, 1), 1);
  EXPECT_EQ(storedAt(h.store(), 1).number(UserProfile::kMovements, 1), 0);  // Bob's own stays

  // A second shift in the same run is stamped again and still finds the record.
  level.close("showProfile");
  Level& second = startShift(h, 2);
  EXPECT_NE(h.main().currentProfile.LastPlayed(), annNow);
  second.book.adjustCount("departure", 500);
  EXPECT_EQ(storedAt(h.store(), 0).number(UserProfile::kMovements, 2), 1);
  EXPECT_EQ(storedAt(h.store(), 1).number(UserProfile::kMovements, 2), 0);
}

TEST(ProfileRun, AChosenProfileIsACopyThatSharesOnlyItsBestSalaries) {
  GameHarness h;
  h.start();
  newProfile(h, "Ann");
  const std::string ann = h.main().currentProfile.LastPlayed();
  chooseProfile(h, ann);
  UserProfile stored = storedAt(h.store(), 0);
  ASSERT_FALSE(h.main().currentProfile.sameRecord(stored));

  Level& level = startShift(h, 3);
  // The level chooser opened every airport on the copy only.
  EXPECT_EQ(h.main().currentProfile.number(UserProfile::kUnlocks, 2), 0);
  EXPECT_EQ(stored.number(UserProfile::kUnlocks, 2), -1);
  level.book.adjustCount("arrival", 1500);
  EXPECT_EQ(stored.number(UserProfile::kMovements, 3), 1);
  EXPECT_EQ(h.main().currentProfile.number(UserProfile::kMovements, 3), 1);
  level.book.salary = 6000;
  level.close("showProfile");
  EXPECT_EQ(stored.highScore(3, 1), 6000);
  EXPECT_EQ(h.main().currentProfile.highScore(3, 1), 6000);
  auto disk = h.storeOnDisk();
  EXPECT_EQ(storedAt(disk, 0).highScore(3, 1), 6000);  // flushed when the shift closed
  EXPECT_EQ(storedAt(disk, 0).number(UserProfile::kUnlocks, 2), -1);
  EXPECT_EQ(storedAt(disk, 0).number(UserProfile::kMovements, 3), 1);
}

TEST(ProfileRun, ANewProfileIsTheStoredRecordItself) {
  GameHarness h;
  h.start();
  newProfile(h, "Ann");
  EXPECT_TRUE(h.main().currentProfile.sameRecord(storedAt(h.store(), 0)));
  Level& level = startShift(h);  // the level chooser opens every airport; the shift flushes
  auto disk = h.storeOnDisk();
  EXPECT_EQ(storedAt(disk, 0).number(UserProfile::kUnlocks, 4), 0);
  level.book.adjustCount("departure", 800);
  EXPECT_EQ(storedAt(h.storeOnDisk(), 0).number(UserProfile::kMovements, 1), 1);
}

TEST(ProfileRun, TheQuitDialogsQuitFlushesTheBestSalary) {
  GameHarness h;
  h.start();
  newProfile(h, "Ann");
  Level& level = startShift(h, 2);
  level.book.salary = 4200;
  level.dialogs.openAlert_quit();
  h.frames(20);
  ASSERT_TRUE(level.dialogs.alert_quit);
  level.dialogs.alert_quit->quit();
  EXPECT_EQ(storedAt(h.storeOnDisk(), 0).highScore(2, 1), 4200);
}

TEST(ProfileRun, DeactivationFlushesTheStore) {
  for (bool device : {false, true}) {
    GameHarness h({.device = device});
    h.start();
    newProfile(h, "Ann");
    startShift(h);
    h.main().currentProfile.setHighScore(6, 3, 777);  // written without a flush
    EXPECT_EQ(storedAt(h.storeOnDisk(), 0).highScore(6, 3), 0);
    h.headless().lifecycle().deactivated.emit();
    EXPECT_EQ(storedAt(h.storeOnDisk(), 0).highScore(6, 3), 777) << device;
  }
}

TEST(ProfileRun, ProfilesAndProgressOfOneRunAreThereInTheNext) {
  TempFolder folder;
  std::string ann, bob;
  {
    GameHarness h({.storeFolder = folder.path()});
    h.start();
    newProfile(h, "Ann");
    ann = h.main().currentProfile.LastPlayed();
    newProfile(h, "Bob");
    bob = h.main().currentProfile.LastPlayed();
    chooseProfile(h, ann);
    Level& level = startShift(h, 4);
    ann = h.main().currentProfile.LastPlayed();
    for (int i = 0; i < 3; ++i) level.book.adjustCount("arrival", 1000);
    level.book.adjustCount("crash");
    level.close("showProfile");  // the best salary, written last, is flushed here
  }                              // the run ends
  {
    GameHarness h({.storeFolder = folder.path()});
    h.start();
    auto& list = *h.main().profileArray;
    ASSERT_EQ(list.items.size(), 2u);
    UserProfile a = storedAt(h.store(), 0);
    EXPECT_EQ(a.Name(), "Ann");
    EXPECT_EQ(a.LastPlayed(), ann);
    EXPECT_EQ(a.number(UserProfile::kMovements, 4), 3);
    EXPECT_EQ(a.number(UserProfile::kMishaps, 4), 1);
    EXPECT_EQ(a.number(UserProfile::kEarnings, 4), 3000);
    EXPECT_EQ(a.highScore(4, 1), 3000);
    EXPECT_EQ(a.number(UserProfile::kUnlocks, 2), -1);  // the copy's open airports stay its own
    EXPECT_EQ(storedAt(h.store(), 1).Name(), "Bob");
    EXPECT_EQ(storedAt(h.store(), 1).LastPlayed(), bob);
    // The list read back is the stored list itself, and it is played on.
    EXPECT_EQ(h.main().profileArray, h.store()->get("savedProfileArray").asList());
    chooseProfile(h, ann);
    Level& level = startShift(h, 4);
    level.book.adjustCount("departure", 10);
    EXPECT_EQ(storedAt(h.storeOnDisk(), 0).number(UserProfile::kMovements, 4), 4);
  }
}

TEST(ProfileRun, AStoreFileCutShortByACrashIsNeverWhatIsReadBack) {
  TempFolder folder;
  std::string path;
  {
    GameHarness h({.storeFolder = folder.path()});
    h.start();
    newProfile(h, "Ann");
    path = h.main().sharedObject->path();
  }
  const std::string good = readFile(path);
  ASSERT_FALSE(good.empty());

  // A crash in the middle of a flush leaves a half-written temporary file beside the store.
  {
    std::ofstream(path + ".tmp", std::ios::binary) << good.substr(0, good.size() / 2);
    GameHarness h({.storeFolder = folder.path()});
    h.start();
    ASSERT_EQ(h.main().profileArray->items.size(), 1u);
    EXPECT_EQ(storedAt(h.store(), 0).Name(), "Ann");
  }

  // A store file itself cut short (a device that lost power) is set aside, not read: the
  // backup of the flush before takes its place.
  {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << good.substr(0, good.size() / 3);
    GameHarness h({.storeFolder = folder.path()});
    h.start();
    ASSERT_EQ(h.main().profileArray->items.size(), 1u);
    EXPECT_EQ(storedAt(h.store(), 0).Name(), "Ann");
    EXPECT_TRUE(h.store()->get("initialized").asBool());
    int asideFiles = 0;
    for (const auto& e : fs::directory_iterator(folder.path()))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) {
        ++asideFiles;
        EXPECT_EQ(readFile(e.path().string()), good.substr(0, good.size() / 3));  // kept, unchanged
      }
    EXPECT_EQ(asideFiles, 1);
  }
}

TEST(ProfileRun, TheEndOfTheRunFlushesWhatWasWrittenLast) {
  TempFolder folder;
  {
    GameHarness h({.storeFolder = folder.path()});
    h.start();
    newProfile(h, "Ann");
    startShift(h, 5);
    h.main().currentProfile.setNumber(UserProfile::kMaxEarned, 5, 250000);  // no flush of its own
    EXPECT_EQ(storedAt(h.storeOnDisk(), 0).number(UserProfile::kMaxEarned, 5), 0);
  }  // the root leaves the stage: the app ends
  GameHarness next({.storeFolder = folder.path()});
  next.start();
  EXPECT_EQ(storedAt(next.store(), 0).number(UserProfile::kMaxEarned, 5), 250000);
}

// Two running copies of the game on one store: the second opens it read-only, and once the
// first has quit, the second's next flush adds what it made (profiles by their LastPlayed,
// with their progress) to what the first wrote.
#include <gtest/gtest.h>

#include <set>

#include "general/ChooseProfile.h"
#include "general/Vocabulary.h"
#include "platform/store/Store.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"
#include "tools/SavedDataMerge.h"
#include "tools/UserProfile.h"

namespace {

// A multiset keeps duplicates, so a profile added twice by a merge shows up as a second name,
// while the order of the list plays no part. A null list gives an empty set.
std::multiset<std::string> names(const platform::ListPtr& list) {
  std::multiset<std::string> out;
  if (list)
    for (const auto& item : list->items) out.insert(UserProfile::of(item.asRecord()).Name());
  return out;
}

std::shared_ptr<ChooseProfile> chooser(GameHarness& h) {
  h.startScreen("chooseProfile");
  return h.screen<ChooseProfile>();
}

}  // namespace

TEST(TwoCopies, TheSecondCopysProfilesReachTheFileOnceTheFirstHasQuit) {
  TempFolder folder;
  // Held by pointer so that the first copy can be destroyed in the middle of the test while the
  // second runs on. It is started first and so gets the store for writing.
  auto first = std::make_unique<GameHarness>(HarnessOptions{.storeFolder = folder.path()});
  first->start();
  GameHarness second({.storeFolder = folder.path()});
  second.start();
  ASSERT_FALSE(first->main().sharedObject->readOnly());
  ASSERT_TRUE(second.main().sharedObject->readOnly());
  EXPECT_EQ(second.main().sharedObject->trouble(), platform::Store::Trouble::HeldElsewhere);

  second.advance(5000);  // the copies' profiles are made at different seconds
  chooser(*first)->applyName("Ana");
  chooser(second)->applyName("Bo");
  // The change made through this object is expected on disk at the end, so it has to reach the
  // record the game itself holds, not a separate copy.
  UserProfile bo = second.main().currentProfile;
  bo.setNumber(UserProfile::kEarnings, 2, 1500);  // progress made in the second copy
  chooser(*first)->applyName("Cy");
  first.reset();  // the first copy quits

  second.advance(2000);
  chooser(second)->skipFunction();  // a flush point: the second copy takes the store over
  platform::Store& store = *second.main().sharedObject;
  // The writes must be finished before the file is read back below.
  ASSERT_TRUE(store.finishWrites());
  EXPECT_FALSE(store.readOnly());
  EXPECT_EQ(store.trouble(), platform::Store::Trouble::None);
  // Compares the list objects, not their contents: the merge has to fill the list the game already
  // uses, or later changes to the profiles would miss the store.
  EXPECT_EQ(second.main().profileArray, second.store()->get(StoreKey::savedProfileArray).asList())
      << "the profile list stays the stored list itself";
  EXPECT_EQ(names(second.main().profileArray), (std::multiset<std::string>{"Ana", "Cy", "Bo", "Guest"}));

  auto disk = second.storeOnDisk();
  ASSERT_TRUE(disk);
  auto stored = disk->get(StoreKey::savedProfileArray).asList();
  EXPECT_EQ(names(stored), (std::multiset<std::string>{"Ana", "Cy", "Bo", "Guest"}));
  for (const auto& item : stored->items) {
    UserProfile p = UserProfile::of(item.asRecord());
    // The check is skipped for other names; the comparison of names above has already shown that
    // Bo is there.
    if (p.Name() == "Bo") EXPECT_EQ(p.number(UserProfile::kEarnings, 2), 1500);
  }
}

namespace {

// Builds saved data from pairs of LastPlayed and earnings. The name comes from the stamp, "a"
// giving "Pa", so records with the same stamp also agree in name.
platform::RecordPtr storeOf(const std::vector<std::pair<std::string, double>>& profiles) {
  auto list = platform::List::make();
  for (const auto& [stamp, earnings] : profiles) {
    auto r = platform::Record::make();
    r->set(UserProfile::kName, "P" + stamp);
    r->set(UserProfile::kLastPlayed, stamp);
    r->set("earnings", earnings);
    list->items.push_back(platform::Value(r));
  }
  auto data = platform::Record::make();
  data->set(StoreKey::savedProfileArray, list);
  return data;
}

// Keeps the list's order, so the merge tests check the order of the profiles too.
std::vector<std::pair<std::string, double>> profilesOf(const platform::RecordPtr& data) {
  std::vector<std::pair<std::string, double>> out;
  for (const auto& item : data->get(StoreKey::savedProfileArray).asList()->items)
    out.emplace_back(item.asRecord()->get(UserProfile::kLastPlayed).asString(),
                     item.asRecord()->get("earnings").asNumber());
  return out;
}

}  // namespace

TEST(TwoCopies, TheMergeKeepsWhatEitherCopyMadeAndBringsNothingBack) {
  using Profiles = std::vector<std::pair<std::string, double>>;
  // A three-way merge: base is the state both sides started from, mine this copy's data and found
  // what the file holds now. Comparing each side with base tells a change from something left
  // alone.
  struct Case {
    const char* what;
    Profiles base, mine, found, merged;
  };
  // In the first case the file's profiles come first and this copy's new one after them: a, f, m.
  // In the third, "a" is in base and mine but gone from found, so it stays gone.
  const std::vector<Case> cases{
      {"a profile made on each side",
       {{"a", 0}},
       {{"a", 0}, {"m", 1}},
       {{"a", 0}, {"f", 2}},
       {{"a", 0}, {"f", 2}, {"m", 1}}},
      {"played here: a new LastPlayed", {{"a", 0}}, {{"a2", 5}}, {{"a", 0}}, {{"a", 0}, {"a2", 5}}},
      {"played there: the old one is not brought back", {{"a", 0}}, {{"a", 0}}, {{"a2", 5}}, {{"a2", 5}}},
      {"changed here only", {{"a", 0}}, {{"a", 3}}, {{"a", 0}}, {{"a", 3}}},
      {"changed on both sides: the file's", {{"a", 0}}, {{"a", 3}}, {{"a", 4}}, {{"a", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mine = storeOf(c.mine);
    // The list and its first record are remembered before the merge, which must change them in
    // place. When both sides changed "a", the record keeps its identity but takes the file's 4.
    const auto list = mine->get(StoreKey::savedProfileArray).asList();
    const auto firstRecord = list->items[0].asRecord();
    SavedDataMerge::merge(*mine, *storeOf(c.found), *storeOf(c.base));
    EXPECT_EQ(profilesOf(mine), c.merged);
    EXPECT_EQ(mine->get(StoreKey::savedProfileArray).asList(), list) << "the same list object";
    for (const auto& item : list->items)
      if (item.asRecord()->get(UserProfile::kLastPlayed).asString() ==
          firstRecord->get(UserProfile::kLastPlayed).asString())
        EXPECT_EQ(item.asRecord(), firstRecord) << "the same record object";
  }
}

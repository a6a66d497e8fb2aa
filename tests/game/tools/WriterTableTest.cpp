// The profile writer's operations, one row each: which of two records that carry the same
// LastPlayed text it changes (the first match or every match), and whether it flushes.
#include <gtest/gtest.h>

#include <functional>

#include "game/levels/LevelFixture.h"
#include "tools/AdjustSavedData.h"

using namespace level_test;

namespace {

// The stamp the two records carry when an operation starts.
std::string stampBefore;

// One row is data only: op makes the change on a writer and level the test supplies, and changed
// inspects a profile. The lambdas are built when the suite is registered, before a fixture exists,
// so they take all they work on as arguments, apart from stampBefore, which they read when called.
struct WriterCase {
  // Also becomes the suffix of the generated test name, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  std::function<void(AdjustSavedData&, Level&)> op;
  // Whether a record shows the operation's change.
  std::function<bool(const UserProfile&)> changed;
  // False means that the second record, although its stamp matches too, must come through
  // unchanged.
  bool everyMatch;
  bool flushes;
};

// GoogleTest prints a failing parameter through this operator; without it the row would be shown
// as raw bytes.
std::ostream& operator<<(std::ostream& o, const WriterCase& c) {
  return o << c.name;
}

class WriterTable : public LevelFixture, public ::testing::WithParamInterface<WriterCase> {
 protected:
  void SetUp() override {
    // Two records with one stamp, as an older store could hold them; the first is in play.
    UserProfile first = main->currentProfile;
    first.setNumber(UserProfile::kMovements, 5, 124);
    // A deep copy gives the twin the same stamp text but storage of its own, so a change to one
    // record cannot show up in the other by sharing.
    UserProfile twin = UserProfile::of(platform::deepCopy(first.record()));
    main->profileArray->items.push_back(twin.record());
    level = startLevel();
    main->level = 5;
    // Flushed before the probe is set, so a probe found on disk later points to a flush made by
    // the operation.
    main->sharedObject->flush();
    // Read at the end of the setup, so the LastPlayed row compares with the text in force just
    // before its operation.
    stampBefore = first.LastPlayed();
    // An unflushed mark: it reaches the disk only with the next flush.
    main->storeData()->set("probe", 1);
  }
  UserProfile record(size_t i) { return UserProfile::of(main->profileArray->items.at(i).asRecord()); }
  // Reads the probe through a second StoreService over the same folder. The running service has
  // the probe in memory either way, so asking it would not tell whether a flush took place.
  bool flushed() {
    hp.stores().finishWrites();  // a flush is written off the frame
    platform::StoreService fresh(hp.stores().folder());
    return fresh.open(Main::kStoreName)->data()->get("probe").asNumber() == 1;
  }
  std::shared_ptr<ProbeLevel> level;
};

TEST_P(WriterTable, ChangesTheFirstOrEveryMatchAndFlushesAsListed) {
  const WriterCase& c = GetParam();
  AdjustSavedData writer(*main);
  // Both records must start without the change, or the expectations after the operation could pass
  // with nothing done.
  ASSERT_FALSE(c.changed(record(0)));
  ASSERT_FALSE(c.changed(record(1)));
  c.op(writer, *level);
  EXPECT_TRUE(c.changed(record(0)));
  EXPECT_EQ(c.changed(record(1)), c.everyMatch);
  // The profile in play has to show the change as well as the stored record, since the game goes
  // on reading it.
  EXPECT_TRUE(c.changed(main->currentProfile));
  EXPECT_EQ(flushed(), c.flushes);
}

using P = const UserProfile&;
INSTANTIATE_TEST_SUITE_P(
    Operations, WriterTable,
    ::testing::Values(
        WriterCase{"LastPlayed", [](AdjustSavedData& w, Level&) { w.LastPlayed(); },
                   [](P p) { return p.LastPlayed() != stampBefore; }, true, true},
        WriterCase{"movements", [](AdjustSavedData& w, Level&) { w.movements(2); },
                   [](P p) { return p.number(UserProfile::kMovements, 2) == 1; }, false, true},
        WriterCase{"earnings", [](AdjustSavedData& w, Level&) { w.earnings(-2500.5); },
                   [](P p) { return p.number(UserProfile::kEarnings, 5) == -2500.5; }, false, true},
        WriterCase{"mishaps", [](AdjustSavedData& w, Level&) { w.mishaps(6); },
                   [](P p) { return p.number(UserProfile::kMishaps, 6) == 1; }, false, true},
        WriterCase{"checkAirportSafety",
                   [](AdjustSavedData& w, Level& l) {
                     // Lifts both records from the 124 of the setup to 125 before the check runs.
                     // Raising one alone would leave the other short of the count, and the row
                     // expects the flag in both.
                     for (int i = 0; i < 2; ++i) {
                       auto r = UserProfile::of(l.main().profileArray->items.at(i).asRecord());
                       r.setNumber(UserProfile::kMovements, 5, 125);
                     }
                     w.checkAirportSafety(l.book, 5);
                   },
                   [](P p) { return p.flag(UserProfile::kSafeAirport, 5); }, true, true},
        WriterCase{"Rank", [](AdjustSavedData& w, Level&) { w.Rank("Trainee"); },
                   [](P p) { return p.Rank() == "Trainee"; }, true, true},
        WriterCase{"no_accidents", [](AdjustSavedData& w, Level&) { w.no_accidents(250); },
                   [](P p) { return p.number(UserProfile::kNoMishapCount, 5) == 250; }, false, true},
        WriterCase{"unlock", [](AdjustSavedData& w, Level&) { w.unlock(3, 2); },
                   [](P p) { return p.number(UserProfile::kUnlocks, 3) == 2; }, false, true},
        WriterCase{"achievements", [](AdjustSavedData& w, Level&) { w.achievements("concorde"); },
                   [](P p) { return p.achievement("concorde"); }, true, true},
        WriterCase{"challenges", [](AdjustSavedData& w, Level&) { w.challenges(1); },
                   [](P p) { return p.challenge("challenge1a"); }, false, true},
        WriterCase{"highScore", [](AdjustSavedData& w, Level&) { w.highScore(2, 3, 6000); },
                   [](P p) { return p.highScore(2, 3) == 6000; }, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Operations whose arguments fall outside their ranges: nothing changes, and the listed
// flush still happens (or does not).
TEST_F(LevelFixture, OutOfRangeArgumentsChangeNothingButFlushAsListed) {
  // The name doubles as the probe value of its row, so it has to differ from the other names.
  struct Case {
    const char* name;
    std::function<void(AdjustSavedData&, Level&)> op;
    bool flushes;
  } cases[] = {
      {"unlock 7", [](AdjustSavedData& w, Level&) { w.unlock(7, 4); }, true},
      {"challenges 10", [](AdjustSavedData& w, Level&) { w.challenges(10); }, true},
      {"achievements ufo", [](AdjustSavedData& w, Level&) { w.achievements("ufo"); }, true},
      {"no_accidents below the best", [](AdjustSavedData& w, Level&) { w.no_accidents(0); }, true},
      {"highScore style 0", [](AdjustSavedData& w, Level&) { w.highScore(1, 0, 9000); }, false},
      {"highScore airport 7", [](AdjustSavedData& w, Level&) { w.highScore(7, 1, 9000); }, false},
      {"checkAirportSafety airport 0", [](AdjustSavedData& w, Level& l) { w.checkAirportSafety(l.book, 0); },
       false},
      {"checkAirportSafety without award",
       [](AdjustSavedData& w, Level& l) { w.checkAirportSafety(l.book, 1); }, false},
  };
  // All rows share one level and one store. A row that did change something would leave its mark
  // for the rows after it.
  auto l = startLevel();
  for (const Case& c : cases) {
    // Writes out what the previous row left pending, including its probe. After this the disk
    // holds an older name: a row that does not flush, such as "highScore style 0", still finds
    // "no_accidents below the best" there.
    main->sharedObject->flush();
    // A deep copy, because a snapshot sharing storage with the record would follow its changes and
    // compare equal.
    auto snapshot = platform::deepCopy(main->currentProfile.record());
    main->storeData()->set("probe", c.name);
    AdjustSavedData w(*main);
    c.op(w, *l);
    hp.stores().finishWrites();  // a flush is written off the frame
    platform::StoreService fresh(hp.stores().folder());
    auto disk = fresh.open(Main::kStoreName)->data();
    EXPECT_EQ(disk->get("probe").asString() == c.name, c.flushes) << c.name;
    // Nothing of the record changed.
    EXPECT_EQ(main->currentProfile.record()->fields.size(), snapshot->fields.size()) << c.name;
    // Unlocks are compared with the snapshot, while high scores are expected to be 0 outright, so
    // this relies on a starting profile without scores.
    for (int n = 1; n <= 6; ++n) {
      EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, n),
                UserProfile::of(snapshot).number(UserProfile::kUnlocks, n))
          << c.name;
      for (int type = 1; type <= 3; ++type) EXPECT_EQ(main->currentProfile.highScore(n, type), 0) << c.name;
    }
    EXPECT_FALSE(main->currentProfile.achievement("ufo"));
    for (const auto& key : UserProfile::challengeKeys())
      EXPECT_FALSE(main->currentProfile.challenge(key)) << key;
  }
}

}  // namespace

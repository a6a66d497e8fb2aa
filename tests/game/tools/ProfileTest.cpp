// The profile record and the profile writer: starting values, matching by LastPlayed, what
// each operation changes, and what reaches the disk.
#include <gtest/gtest.h>

#include "general/ChooseProfile.h"
#include "levels/Level.h"
#include "support/GameHarness.h"
#include "tools/AdjustSavedData.h"
#include "tools/UserProfile.h"

namespace {

// A started game with one stored profile in play (a new profile is the stored record).
struct ProfileRun {
  // One record is both the profile in play and the first stored one, so a write through either
  // handle shows in both until playCopy() puts a copy in play. The list goes into the store under
  // savedProfileArray and is flushed, so onDisk() has a record to read before the writer is first
  // used.
  ProfileRun() {
    h.start();
    UserProfile p(h.services().date);
    p.setName("Kim");
    h.main().currentProfile = p;
    h.main().profileArray->items.push_back(p.record());
    h.store()->set("savedProfileArray", h.main().profileArray);
    h.main().sharedObject->flush();
  }
  UserProfile current() { return h.main().currentProfile; }
  // Wraps the live record in the list, so a setter called on the result changes the stored data.
  // An index past the end throws from at().
  UserProfile stored(size_t i = 0) { return UserProfile::of(h.main().profileArray->items.at(i).asRecord()); }
  // The stored record as a later run would read it from disk.
  UserProfile onDisk(size_t i = 0) {
    // The disk is read again on each call, so a change that was not flushed is missing here while
    // stored() already shows it.
    auto disk = h.storeOnDisk();
    return UserProfile::of(disk->get("savedProfileArray").asList()->items.at(i).asRecord());
  }
  // Plays the chosen copy of the first stored record, as the profile chooser does.
  void playCopy() { h.main().currentProfile = UserProfile::copyOf(stored()); }
  GameHarness h;
  // Each call builds a new writer, so consecutive writes in a test are linked only through the
  // state of h.main().
  AdjustSavedData writer() { return AdjustSavedData(h.main()); }
};

}  // namespace

TEST(UserProfile, ANewRecordHasTheStartingValues) {
  // The clock stands still, so the stamp the record takes when it is built can be compared with
  // date.text() read later.
  platform::DateSource date([] { return std::time_t(1798277400); });
  UserProfile p(date);
  EXPECT_EQ(p.Name(), "Guest");
  EXPECT_EQ(p.Rank(), "Nervous New Hire");
  EXPECT_EQ(p.profile(), "COCKY NEW HIRE");
  EXPECT_EQ(p.LastPlayed(), date.text());
  for (int n = 1; n <= 6; ++n) {
    for (const char* t : {UserProfile::kMishaps, UserProfile::kMovements, UserProfile::kNoMishapCount,
                          UserProfile::kEarnings, UserProfile::kMaxEarned}) {
      // number() gives 0 for an empty handle too, so the type is checked first: it proves that the
      // entry itself is there and holds a number.
      EXPECT_TRUE(p.table(t)->get(UserProfile::levelKey(n)).isNumber()) << t << n;
      EXPECT_EQ(p.number(t, n), 0) << t << n;
    }
    EXPECT_TRUE(p.table(UserProfile::kSafeAirport)->get(UserProfile::levelKey(n)).isBool());
    EXPECT_FALSE(p.flag(UserProfile::kSafeAirport, n));
    // Only airport 1 starts at 0 in these two tables. Airports 2 to 6 start at -1, which the level
    // chooser turns into 0 in the unlocks when it opens them.
    EXPECT_EQ(p.number(UserProfile::kUnlocks, n), n == 1 ? 0 : -1);
    EXPECT_EQ(p.number(UserProfile::kMaxPlanesMoved, n), n == 1 ? 0 : -1);
    for (int type = 1; type <= 3; ++type) EXPECT_EQ(p.highScore(n, type), 0);
  }
  EXPECT_FALSE(p.achievement("shuttle"));
  EXPECT_FALSE(p.achievement("concorde"));
  // Stops the test before front() and back() could be called on an empty list. The last key is
  // challenge20 although there are 22 keys, so the count cannot be read off the last name.
  ASSERT_EQ(UserProfile::challengeKeys().size(), 22u);
  EXPECT_EQ(p.table(UserProfile::kChallenges)->fields.size(), 22u);
  for (const auto& k : UserProfile::challengeKeys()) EXPECT_FALSE(p.challenge(k)) << k;
  EXPECT_EQ(UserProfile::challengeKeys().front(), "challenge1a");
  EXPECT_EQ(UserProfile::challengeKeys().back(), "challenge20");
}

TEST(UserProfile, ACopySharesOnlyTheBestSalaryRecords) {
  platform::DateSource date([] { return std::time_t(1798277400); });
  UserProfile stored(date);
  UserProfile copy = UserProfile::copyOf(stored);
  EXPECT_FALSE(copy.sameRecord(stored));
  EXPECT_EQ(copy.LastPlayed(), stored.LastPlayed());
  // Writes to the copy alone: a 5 that showed up in the stored record would mean that both hold
  // the same movements table.
  copy.setNumber(UserProfile::kMovements, 2, 5);
  EXPECT_EQ(stored.number(UserProfile::kMovements, 2), 0) << "tables are copied";
  copy.setHighScore(4, 3, 900);
  EXPECT_EQ(stored.highScore(4, 3), 900) << "best salaries are the stored record's own";
  // The tables are compared as pointers, so equality means one shared object for each airport, not
  // merely equal salaries.
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(copy.table(UserProfile::levelKey(n)), stored.table(UserProfile::levelKey(n)));
}

TEST(UserProfile, ACopyOfARecordWithoutChallengesGetsThemAllFalse) {
  platform::DateSource date([] { return std::time_t(1798277400); });
  UserProfile stored(date);
  // Makes a stored record that lacks the challenges table. copyOf() must add the table to the
  // copy, with all 22 flags false, and leave the source without it.
  stored.record()->erase(UserProfile::kChallenges);
  UserProfile copy = UserProfile::copyOf(stored);
  ASSERT_TRUE(copy.hasChallenges());
  EXPECT_EQ(copy.table(UserProfile::kChallenges)->fields.size(), 22u);
  EXPECT_FALSE(stored.hasChallenges());
}

TEST(UserProfile, AnEmptyHandleReadsNothingAndWritesNothing) {
  // A default handle has no record behind it. Setters on it do nothing, getters give an empty text
  // or 0, and copying it gives another empty handle instead of a new record.
  UserProfile none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.Name(), "");
  none.setName("x");
  none.setNumber(UserProfile::kMovements, 1, 3);
  EXPECT_EQ(none.number(UserProfile::kMovements, 1), 0);
  EXPECT_FALSE(UserProfile::copyOf(none));
}

// The valid airports are 1 to 6, and both neighbours of that range, 0 and 7, give an empty key.
TEST(UserProfile, AirportsOutsideOneToSixHaveNoKey) {
  EXPECT_EQ(UserProfile::levelKey(0), "");
  EXPECT_EQ(UserProfile::levelKey(7), "");
  EXPECT_EQ(UserProfile::levelKey(6), "level6");
}

// ---- the writer

TEST(AdjustSavedData, CountersRaiseTheProfileAndReachTheDisk) {
  ProfileRun run;
  // earnings() takes only an amount and books it on the airport in main().level, whereas
  // movements() and mishaps() are given the airport.
  run.h.main().level = 3;
  run.writer().movements(3);
  run.writer().movements(3);
  run.writer().mishaps(3);
  run.writer().earnings(1237.5);
  run.writer().earnings(-10000);
  EXPECT_EQ(run.current().number(UserProfile::kMovements, 3), 2);
  EXPECT_EQ(run.current().number(UserProfile::kMishaps, 3), 1);
  // 1237.5 - 10000 = -8762.5: the sum is kept as it is, with its fraction and without a floor at
  // 0.
  EXPECT_EQ(run.current().number(UserProfile::kEarnings, 3), -8762.5) << "may go below 0";
  EXPECT_EQ(run.onDisk().number(UserProfile::kMovements, 3), 2);
  EXPECT_EQ(run.onDisk().number(UserProfile::kEarnings, 3), -8762.5);
  EXPECT_EQ(run.onDisk().number(UserProfile::kMovements, 1), 0);
}

TEST(AdjustSavedData, AChosenCopyAndItsStoredRecordChangeAlike) {
  ProfileRun run;
  // With a copy in play the two movements tables are separate, so the 1 read from each below shows
  // that the writer raised both. The best salary needs no second write, since the copy shares that
  // record.
  run.playCopy();
  ASSERT_FALSE(run.current().sameRecord(run.stored()));
  run.writer().movements(3);
  EXPECT_EQ(run.current().number(UserProfile::kMovements, 3), 1);
  EXPECT_EQ(run.stored().number(UserProfile::kMovements, 3), 1);
  run.h.main().levelStyle = 1;
  run.writer().highScore(2, 1, 4000);
  EXPECT_EQ(run.stored().highScore(2, 1), 4000) << "visible through both";
  EXPECT_EQ(run.current().highScore(2, 1), 4000);
}

TEST(AdjustSavedData, NoMatchingRecordChangesNothingAndFlushesNothing) {
  ProfileRun run;
  run.playCopy();
  // The copy is needed here: on a shared record the new text would reach the stored one as well,
  // and the two would still match.
  run.h.main().currentProfile.setLastPlayed("some other time");
  run.writer().movements(1);
  run.writer().Rank("Tower Chief");
  run.writer().unlock(2, 3);
  EXPECT_EQ(run.current().number(UserProfile::kMovements, 1), 0) << "not even the profile in play";
  EXPECT_EQ(run.current().Rank(), "Nervous New Hire");
  EXPECT_EQ(run.stored().number(UserProfile::kUnlocks, 2), -1);
}

TEST(AdjustSavedData, LastPlayedRenewsBothAndLaterWritesStillFindTheRecord) {
  ProfileRun run;
  run.playCopy();
  const std::string before = run.current().LastPlayed();
  run.h.advance(2000);
  // The stored record is found by its LastPlayed text, so the profile in play and the stored
  // record must be renewed together. If only one changed, the next write would find no match and
  // be dropped.
  run.writer().LastPlayed();
  EXPECT_NE(run.current().LastPlayed(), before);
  EXPECT_EQ(run.stored().LastPlayed(), run.current().LastPlayed());
  EXPECT_EQ(run.onDisk().LastPlayed(), run.current().LastPlayed());
  run.h.advance(2000);
  run.writer().LastPlayed();  // a second shift in the same run
  run.writer().movements(2);
  EXPECT_EQ(run.stored().number(UserProfile::kMovements, 2), 1);
}

TEST(AdjustSavedData, FirstMatchOnlyForCountersEveryMatchForRank) {
  ProfileRun run;
  // A second record carrying the same LastPlayed text.
  auto twin = UserProfile::copyOf(run.stored());
  // The twin has the same stamp but its own movements and Rank, so a write that reaches it can be
  // told from one that stops at the first record. Counters stop there (1 and 0), while Rank goes
  // on to both.
  run.h.main().profileArray->items.push_back(twin.record());
  run.playCopy();
  run.writer().movements(1);
  run.writer().Rank("Radar Rookie");
  EXPECT_EQ(run.stored(0).number(UserProfile::kMovements, 1), 1);
  EXPECT_EQ(run.stored(1).number(UserProfile::kMovements, 1), 0);
  EXPECT_EQ(run.stored(0).Rank(), "Radar Rookie");
  EXPECT_EQ(run.stored(1).Rank(), "Radar Rookie");
}

// One call of highScore(level, version, score) on a record whose entry for airport and type was
// preset to stored. In BetterIsWritten, 5000 is preset for airport 2, type 3, and a score of 6000
// replaces it.
struct HighScoreCase {
  const char* name;
  int level, version;
  double stored, score;
  int airport, type;  // the entry compared
  double expected;
};

class HighScores : public testing::TestWithParam<HighScoreCase> {};

TEST_P(HighScores, WriteOnlyABetterSalaryWithoutFlushing) {
  const HighScoreCase c = GetParam();
  ProfileRun run;
  run.stored().setHighScore(c.airport, c.type, c.stored);
  // Puts the preset on disk before the writer runs. For BetterIsWritten memory then holds 6000
  // while the disk keeps 5000, which shows that highScore() leaves the flush to others.
  run.h.main().sharedObject->flush();
  run.writer().highScore(c.level, c.version, c.score);
  EXPECT_EQ(run.stored().highScore(c.airport, c.type), c.expected);
  EXPECT_EQ(run.onDisk().highScore(c.airport, c.type), c.stored) << "not flushed";
}

// A version of 1 to 3 names the salary type to compare. Version 0 names none, so even 9000 against
// a stored 0 is not written.
INSTANTIATE_TEST_SUITE_P(Cases, HighScores,
                         testing::Values(HighScoreCase{"EqualWritesNothing", 2, 3, 5000, 5000, 2, 3, 5000},
                                         HighScoreCase{"BetterIsWritten", 2, 3, 5000, 6000, 2, 3, 6000},
                                         HighScoreCase{"SmallerWritesNothing", 2, 3, 5000, 4000, 2, 3, 5000},
                                         HighScoreCase{"EnduranceComparesTypeOne", 2, 1, 100, 200, 2, 1, 200},
                                         HighScoreCase{"NoStyleWritesNothing", 2, 0, 0, 9000, 2, 1, 0},
                                         HighScoreCase{"NoStyleLeavesOtherAirports", 6, 0, 0, 9000, 6, 1, 0}),
                         [](const testing::TestParamInfo<HighScoreCase>& i) {
                           // The name becomes part of the test's name, so it must be unique among
                           // the rows and hold only letters, digits and underscores.
                           return std::string(i.param.name);
                         });

TEST(AdjustSavedData, NoStyleTouchesNoBestSalaryAnywhere) {
  ProfileRun run;
  run.writer().highScore(2, 0, 9000);
  // Every one of the 18 entries starts at 0, so a write that landed under a wrong airport or type
  // would show too.
  for (int n = 1; n <= 6; ++n)
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(run.stored().highScore(n, t), 0) << n << t;
}

TEST(AdjustSavedData, UnlockSetsWhateverTheOldValue) {
  ProfileRun run;
  run.writer().unlock(1, 4);
  // The smaller value comes second on purpose: 3 replaces 4, so the last call wins, unlike the
  // best salary, which only rises.
  run.writer().unlock(1, 3);
  EXPECT_EQ(run.stored().number(UserProfile::kUnlocks, 1), 3);
  EXPECT_EQ(run.onDisk().number(UserProfile::kUnlocks, 1), 3);
  run.writer().unlock(9, 2);  // outside 1..6: nothing changes
  // Counting the fields catches a seventh entry added for airport 9, which reading airports 1 to 6
  // would miss.
  EXPECT_EQ(run.stored().table(UserProfile::kUnlocks)->fields.size(), 6u);
}

TEST(AdjustSavedData, NoAccidentsKeepsTheLongerRun) {
  ProfileRun run;
  // no_accidents() is given only the count and takes the airport from main().level.
  run.h.main().level = 4;
  run.writer().no_accidents(250);
  run.writer().no_accidents(100);
  EXPECT_EQ(run.stored().number(UserProfile::kNoMishapCount, 4), 250);
  EXPECT_EQ(run.onDisk().number(UserProfile::kNoMishapCount, 4), 250);
}

TEST(AdjustSavedData, ChallengesSetTheirFlagsAndTenChangesNothing) {
  ProfileRun run;
  // Number 1 belongs to the key challenge1a, while 7 and 12 give challenge7 and challenge12.
  run.writer().challenges(1);
  run.writer().challenges(7);
  run.writer().challenges(12);
  run.writer().challenges(10);
  run.writer().challenges(0);
  EXPECT_TRUE(run.stored().challenge("challenge1a"));
  EXPECT_TRUE(run.stored().challenge("challenge7"));
  EXPECT_TRUE(run.stored().challenge("challenge12"));
  EXPECT_FALSE(run.stored().challenge("challenge10"));
  int set = 0;
  // Adds up the true flags over all keys. Numbers 1, 7 and 12 account for the 3, so neither 10 nor
  // 0 has set a flag under some other key.
  for (const auto& [k, v] : run.stored().table(UserProfile::kChallenges)->fields) set += v.asBool();
  EXPECT_EQ(set, 3);
  EXPECT_TRUE(run.onDisk().challenge("challenge12"));
}

TEST(AdjustSavedData, AchievementsKnowShuttleAndConcorde) {
  ProfileRun run;
  run.writer().achievements("shuttle");
  run.writer().achievements("zeppelin");
  EXPECT_TRUE(run.stored().achievement("shuttle"));
  EXPECT_FALSE(run.stored().achievement("concorde"));
  // Looks for the key itself, since an unknown name must not be added to the table even as false.
  EXPECT_FALSE(run.stored().table(UserProfile::kAchievements)->has("zeppelin"));
  EXPECT_TRUE(run.onDisk().achievement("shuttle"));
}

struct SafetyCase {
  const char* name;
  double movements, mishaps;
  bool wins;
};

class SafeAirport : public testing::TestWithParam<SafetyCase> {};

TEST_P(SafeAirport, IsWonAtEnoughMovementsPerMishap) {
  const SafetyCase c = GetParam();
  ProfileRun run;
  // The check takes the level's book and shows its award through that level's dialogs, so a level
  // screen has to be running first.
  run.h.startScreen("level2");
  run.h.frames(2);
  auto level = run.h.screen<Level>();
  ASSERT_TRUE(level);
  // No copy was chosen, so the stored record is also the one in play, and the numbers set here
  // count for both.
  run.stored().setNumber(UserProfile::kMovements, 2, c.movements);
  run.stored().setNumber(UserProfile::kMishaps, 2, c.mishaps);
  run.writer().checkAirportSafety(level->book, 2);
  EXPECT_EQ(run.stored().flag(UserProfile::kSafeAirport, 2), c.wins);
  EXPECT_EQ(run.current().flag(UserProfile::kSafeAirport, 2), c.wins);
  EXPECT_EQ(level->dialogs.popupActive, c.wins) << "the award's popup";
}

// The award needs 125 movements, as 124 without a mishap fails, and enough of them per mishap: 125
// / 2 = 62.5 and 500 / 10 = 50 win, while 125 / 3, about 41.7, does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAirport,
    testing::Values(SafetyCase{"TwoMishaps", 125, 2, true}, SafetyCase{"ThreeMishaps", 125, 3, false},
                    SafetyCase{"TooFewMovements", 124, 0, false}, SafetyCase{"ManyMovements", 500, 10, true}),
    [](const testing::TestParamInfo<SafetyCase>& i) { return std::string(i.param.name); });

TEST(AdjustSavedData, TheSafeAirportAwardIsGivenOncePerAirport) {
  ProfileRun run;
  run.h.startScreen("level1");
  run.h.frames(2);
  auto level = run.h.screen<Level>();
  ASSERT_TRUE(level);
  run.stored().setNumber(UserProfile::kMovements, 1, 200);
  run.writer().checkAirportSafety(level->book, 1);
  ASSERT_TRUE(run.stored().flag(UserProfile::kSafeAirport, 1));
  EXPECT_TRUE(run.onDisk().flag(UserProfile::kSafeAirport, 1)) << "flushed with the award";
  level->dialogs.closePopup();
  // The dialogs' state is noted after the first popup is closed, so any difference after the
  // second check comes from that check. The record still has 200 movements and no mishaps, so only
  // the flag already set holds back another award.
  const size_t queued = level->dialogs.popupQueue.size();
  const bool open = level->dialogs.popupActive;
  run.writer().checkAirportSafety(level->book, 1);
  EXPECT_EQ(level->dialogs.popupQueue.size(), queued);
  EXPECT_EQ(level->dialogs.popupActive, open) << "no second popup";
  run.writer().checkAirportSafety(level->book, 7);  // outside 1..6 never wins
  EXPECT_EQ(level->dialogs.popupQueue.size(), queued);
}

// The shift's book on its own: a Main that is on no stage (no display tree, no level), a
// profile in play, and an outlet that records what the book shows and says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/ShiftBook.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/Store.h"
#include "tools/UserProfile.h"

namespace {

class ShiftBookTest : public ::testing::Test {
 protected:
  // The hooks capture this and write into the fixture's own lists and counters, which the tests
  // then compare.
  ShiftBookTest() {
    main->currentProfile = UserProfile(hp.platform().date);
    book.outlet.popup = [this](const std::string& text, const std::string&) { popups.push_back(text); };
    book.outlet.counters = [this] { ++countersShown; };
    book.outlet.moodNeedle = [this](int frame) { needle = frame; };
    book.outlet.observe = [this](const std::string& call, const std::vector<std::string>& args) {
      // Keeps the call name and its first argument, so a booking reads "adjustCount arrival".
      // Further arguments are dropped, and a call without arguments is kept as its bare name.
      calls.push_back(call + (args.empty() ? "" : " " + args[0]));
    };
  }

  // The profile in play is also the one stored record, as after the profile chooser.
  void storeTheProfile() {
    main->sharedObject = hp.stores().open("ShiftBookTest");
    // The record joins the array before the array is set under its key, so what is stored already
    // holds the profile at index 0.
    main->profileArray->items.push_back(main->currentProfile.record());
    main->storeData()->set(StoreKey::savedProfileArray, main->profileArray);
  }

  platform::HeadlessPlatform hp;
  std::shared_ptr<Main> main = std::make_shared<Main>(hp.platform());
  // Declared after main because it is built from *main: members are constructed in this order and
  // destroyed in reverse.
  ShiftBook book{*main, 2};
  std::vector<std::string> popups;
  std::vector<std::string> calls;
  int countersShown = 0;
  int needle = 0;
};

TEST_F(ShiftBookTest, AMovementEarnsTheCharactersFactorFromItsMoodOn) {
  const struct {
    const char* character;
    double mood;
    double salary;
  } cases[] = {
      {"BOSS'S FAVORITE", 13, 1500},    {"BOSS'S FAVORITE", 12.9, 1000}, {"HIGH STRUNG LIFER", 9, 1250},
      {"HIGH STRUNG LIFER", 8.9, 1000}, {"COCKY NEW HIRE", 17, 1000},
  };
  for (const auto& c : cases) {
    ShiftBook fresh(*main, 2);
    main->currentProfile.setProfile(c.character);
    fresh.passengerMood = c.mood;
    fresh.adjustCount(Booking::departure, 1000);
    EXPECT_EQ(fresh.salary, c.salary) << c.character << " at " << c.mood;
    EXPECT_EQ(fresh.departures, 1);
    EXPECT_EQ(fresh.noAccidentCounter, 1);
  }
}

TEST_F(ShiftBookTest, EachBookingIsWatchedAndShown) {
  book.adjustCount(Booking::arrival, 700);
  book.adjustCount(Booking::adjustment, -10000);
  EXPECT_EQ(book.arrivals, 1);
  EXPECT_EQ(book.salary, -9300);
  EXPECT_EQ(book.noAccidentCounter, 1) << "money alone is no movement";
  EXPECT_EQ(calls, (std::vector<std::string>{"adjustCount arrival", "adjustCount adjustment"}));
  EXPECT_EQ(countersShown, 2);
}

TEST_F(ShiftBookTest, ACrashEndsTheRunWithoutAnAccidentAndCostsMood) {
  book.adjustCount(Booking::arrival, 0);
  book.adjustCount(Booking::crash);
  EXPECT_EQ(book.crashes, 1);
  EXPECT_EQ(book.noAccidentCounter, 0);
  EXPECT_EQ(book.passengerMood, 7);
  EXPECT_EQ(needle, 7);
}

// Mood is held between 0 and 17: +100 stops at 17, then -5 and +5 reach 17 a second time without a
// second popup, and -100 stops at 0. The needle does not go below frame 1, so mood 0 shows frame
// 1.
TEST_F(ShiftBookTest, FullMoodIsAnAwardOnceAndTheNeedleStaysOnTheScale) {
  book.passengerMoodMeterUpdate(100);
  book.passengerMoodMeterUpdate(-5);
  book.passengerMoodMeterUpdate(5);
  EXPECT_EQ(book.passengerMood, 17);
  EXPECT_EQ(popups, (std::vector<std::string>{"\n100% Passenger Mood Rating!"}));
  book.passengerMoodMeterUpdate(-100);
  EXPECT_EQ(book.passengerMood, 0);
  EXPECT_EQ(needle, 1);
}

TEST_F(ShiftBookTest, AClosedBookIsWatchedButBooksNothing) {
  book.close();
  book.adjustCount(Booking::departure, 1000);
  // The call is reported although the book is closed, so closing must not silence the observe
  // hook.
  EXPECT_EQ(calls, (std::vector<std::string>{"adjustCount departure"}));
  EXPECT_EQ(book.departures, 0);
  EXPECT_EQ(book.salary, 0);
  EXPECT_EQ(countersShown, 0);
}

TEST_F(ShiftBookTest, TheCrashLimitIsTheCharactersUnlessSuddenDeath) {
  const struct {
    const char* character;
    int style;
    int limit;
  } cases[] = {{"COCKY NEW HIRE", PlayStyle::endurance, 3},
               {"NATURAL RINGER", PlayStyle::endurance, 4},
               {"NATURAL RINGER", PlayStyle::suddenDeath, 1},
               {"", PlayStyle::endurance, 3}};
  for (const auto& c : cases) {
    main->currentProfile.setProfile(c.character);
    main->levelStyle = c.style;
    // One book answers for all the cases: the limit follows the profile and style in play at the
    // call, not those present when the book was made.
    EXPECT_EQ(book.crashLimit(), c.limit) << c.character << " style " << c.style;
  }
}

TEST_F(ShiftBookTest, AFirstTimeHintIsForANewHireOnceAndNotAfterTheSkip) {
  EXPECT_TRUE(book.firstTime(&FirstTimeHints::holding));
  EXPECT_FALSE(book.firstTime(&FirstTimeHints::holding));
  EXPECT_TRUE(main->tutorialSeen.holding);
  main->tutorialSeen.skip = true;
  EXPECT_FALSE(book.firstTime(&FirstTimeHints::vector));
  main->tutorialSeen.skip = false;
  main->currentProfile.setRank("Trainee");
  EXPECT_FALSE(book.firstTime(&FirstTimeHints::vector));
  // A refused hint is not marked as seen, so it can still be given later when the conditions allow
  // it.
  EXPECT_FALSE(main->tutorialSeen.vector);
}

TEST_F(ShiftBookTest, TheHundredthMovementIsRecordedOnTheStoredRecordWithItsText) {
  storeTheProfile();
  book.movementAwards = ShiftBook::MovementAwards{"a hundred", "two fifty"};
  // 60 + 39 = 99, set directly, so the one booking below is the hundredth movement. The mark is
  // reached by the sum of both counters, not by either alone.
  book.arrivals = 60;
  book.departures = 39;
  book.adjustCount(Booking::departure, 0);
  EXPECT_EQ(popups, (std::vector<std::string>{"a hundred"}));
  const UserProfile stored = UserProfile::of(main->profileArray->items.at(0).asRecord());
  EXPECT_EQ(stored.number(UserProfile::kMaxPlanesMoved, 2), 100);
}

}  // namespace

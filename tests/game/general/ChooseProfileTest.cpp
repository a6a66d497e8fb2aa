// The profile chooser: the name rules, the guest, the grid of stored profiles and what a
// pick puts in play, clearing all saved data, and back to the title.
#include <gtest/gtest.h>

#include "general/ChooseLevel.h"
#include "general/ChooseProfile.h"
#include "general/Intro.h"
#include "general/ShowProfile.h"
#include "general/Vocabulary.h"
#include "platform/display/Stage.h"
#include "support/GameHarness.h"

namespace {

// Plays the profile chooser through its own screen and compares three places where a profile can
// live: the list in memory, the store on disk and the profile in play. The fixture creates its
// stored profiles by entering names as a player would, so each is accepted and flushed by the real
// code, and then opens the chooser once more so that its grid holds them all. `UserProfile` is a
// handle on a record, so many tests change a stored record through it and reopen the screen before
// picking. Whether two handles share one record is often the very point of a check.
struct Chooser {
  GameHarness h;
  explicit Chooser(const std::vector<std::string>& stored = {}) {
    h.start();
    for (const std::string& name : stored) {
      // An accepted name leads away to the summary, so a new chooser is opened for each one.
      open()->applyName(name);
      h.advance(1000);  // each profile its own second
    }
    open();
  }
  std::shared_ptr<ChooseProfile> open() {
    h.startScreen("chooseProfile");
    return h.screen<ChooseProfile>();
  }
  std::shared_ptr<ChooseProfile> screen() { return h.screen<ChooseProfile>(); }
  // Fetched anew on each call because clearing all data puts a different list in its place; a list
  // held from before would go on showing the old profiles.
  platform::ListPtr list() { return h.main().profileArray; }
  // Reads the store back from disk, so changes that were made in memory but not flushed do not
  // count. A missing store and a store without a list both give 0.
  size_t onDisk() {
    auto disk = h.storeOnDisk();
    auto l = disk ? disk->get(StoreKey::savedProfileArray).asList() : nullptr;
    return l ? l->items.size() : 0;
  }
  // Taps row i of the grid where it lies now (it must be in the grid's window).
  void tapRow(size_t i) {
    // The row's rectangle is in the grid's own coordinates and depends on how far the grid is
    // scrolled, so it is asked for right before the tap. A row below the window has to be scrolled
    // into view first.
    auto grid = screen()->datagrid;
    const platform::Rect r = grid->rowRect(i);
    h.headless().tap(*grid, r.x + r.w / 2, r.y + r.h / 2);
  }
};

struct NameCase {
  const char* what;
  std::vector<std::string> stored;
  std::string typed;
  const char* refusal;   // null: accepted
  std::string storedAs;  // when accepted; empty: as typed
};

class ChooseProfileNames : public testing::TestWithParam<NameCase> {};

}  // namespace

// Each case runs in a game of its own, with `stored` entered first. The chooser is held by a
// shared pointer, so its warning can still be read after an accepted name has led on to the
// summary. A refusal must leave both the list and the disk at their former counts, while an
// acceptance adds one to each.
TEST_P(ChooseProfileNames, AreTakenAcceptedOrRefusedWithTheirMessage) {
  const NameCase& c = GetParam();
  Chooser ch(c.stored);
  const size_t before = ch.list()->items.size();
  const size_t diskBefore = ch.onDisk();
  auto chooser = ch.screen();
  chooser->applyName(c.typed);
  if (c.refusal) {
    EXPECT_EQ(ch.screen(), chooser) << "stays";
    EXPECT_EQ(chooser->warning->text, c.refusal);
    EXPECT_EQ(chooser->input->text, "") << "the typed text is emptied";
    EXPECT_EQ(chooser->input->caret(), 0u);
    EXPECT_TRUE(chooser->input->focused()) << "typing goes on in the field";
    EXPECT_EQ(ch.list()->items.size(), before) << "nothing stored";
    EXPECT_EQ(ch.onDisk(), diskBefore);
  } else {
    ASSERT_TRUE(ch.h.screen<ShowProfile>());
    EXPECT_EQ(ch.h.main().currentProfile.Name(), c.storedAs.empty() ? c.typed : c.storedAs);
    EXPECT_EQ(ch.list()->items.size(), before + 1);
    EXPECT_EQ(ch.onDisk(), before + 1) << "flushed";
    EXPECT_EQ(chooser->warning->text, "");
  }
}

// Blanks are trimmed before the other rules apply: " Sam " is taken, and a blank with twenty
// letters passes although it is 21 characters as typed. The limit counts characters, not bytes, so
// twenty characters of two bytes, 40 bytes in all, are accepted. The last cases differ in kind:
// \xC2\x85 is valid UTF-8 for a control character, \xFF can never occur in UTF-8, and \xE2\x82
// lacks its third byte. Two literals are split before "ex" because the e would otherwise be read
// as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, ChooseProfileNames,
    testing::Values(
        NameCase{"taken", {"Sam", "Kim"}, "Kim", ChooseProfile::kTaken},
        NameCase{"other case", {"Sam"}, "sam", nullptr}, NameCase{"accepted", {}, "Alex", nullptr},
        NameCase{"empty, no list stored yet", {}, "", ChooseProfile::kEmpty},
        NameCase{"empty", {"Sam"}, "", ChooseProfile::kEmpty},
        NameCase{"blanks only", {}, "    ", ChooseProfile::kEmpty},
        NameCase{"blanks around a taken name", {"Sam"}, " Sam ", ChooseProfile::kTaken},
        NameCase{"blanks around are trimmed", {"Sam"}, "  Alex Kim   ", nullptr, "Alex Kim"},
        NameCase{
            "twenty characters between blanks", {}, " ABCDEFGHIJKLMNOPQRST", nullptr, "ABCDEFGHIJKLMNOPQRST"},
        NameCase{"twenty characters", {}, "ABCDEFGHIJKLMNOPQRST", nullptr},
        NameCase{"twenty characters of two bytes",
                 {},
                 "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
                 "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
                 "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84",
                 nullptr},
        NameCase{"too long", {}, "ABCDEFGHIJKLMNOPQRSTU", ChooseProfile::kTooLong},
        NameCase{"a tab", {}, "Al\tex", ChooseProfile::kNotText},
        NameCase{"a line break", {}, "Al\nex", ChooseProfile::kNotText},
        NameCase{"delete", {}, "Alex\x7F", ChooseProfile::kNotText},
        NameCase{"a C1 control",
                 {},
                 "Al\xC2\x85"
                 "ex",
                 ChooseProfile::kNotText},
        NameCase{"invalid UTF-8",
                 {},
                 "Al\xFF"
                 "ex",
                 ChooseProfile::kNotText},
        NameCase{"a cut sequence", {}, "Al\xE2\x82", ChooseProfile::kNotText}),
    [](const testing::TestParamInfo<NameCase>& i) {
      std::string n;
      // GoogleTest allows only letters, digits and underscores in these names, so "a cut sequence"
      // becomes a_cut_sequence. Labels must stay different after this replacement, since the names
      // have to be unique. The cast is needed because `std::isalnum` is undefined for negative
      // values, which a plain char can hold.
      for (char ch : std::string(i.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(ChooseProfile, TypingGoesStraightIntoTheNameAndEnterOrSubmitAcceptsIt) {
  Chooser ch;
  auto chooser = ch.screen();
  EXPECT_TRUE(chooser->input->focused()) << "no click needed";
  EXPECT_EQ(chooser->warning->text, "");
  ch.h.type("Robin");
  ch.h.key(platform::keys::Enter);
  ASSERT_TRUE(ch.h.screen<ShowProfile>());
  EXPECT_EQ(ch.h.main().currentProfile.Name(), "Robin");
  // This compares the record pointers, not their contents: a new name puts the stored record in
  // play, whereas a pick from the grid usually plays a copy.
  EXPECT_EQ(ch.list()->items[0].asRecord(), ch.h.main().currentProfile.record())
      << "the stored record itself";

  auto again = ch.open();
  ch.h.type("Robin");
  ch.h.tap(*again->submitButton);
  EXPECT_EQ(again->warning->text, ChooseProfile::kTaken);
  // The refusal has emptied the field, so these letters stand alone and do not follow "Robin".
  ch.h.type("Robyn");
  ch.h.tap(*again->submitButton);
  EXPECT_TRUE(ch.h.screen<ShowProfile>());
  EXPECT_EQ(ch.list()->items.size(), 2u);
}

TEST(ChooseProfile, ARefusalStaysUntilTheNextAttempt) {
  Chooser ch;
  auto chooser = ch.screen();
  ch.h.key(platform::keys::Enter);
  EXPECT_EQ(chooser->warning->text, ChooseProfile::kEmpty);
  ch.h.type("Jo");
  EXPECT_EQ(chooser->warning->text, ChooseProfile::kEmpty) << "typing alone leaves it";
  EXPECT_EQ(chooser->input->text, "Jo");
}

// The guest button bypasses the check for taken names, so pressing it twice stores two records
// called Guest. Typing that name goes through the check and is refused.
TEST(ChooseProfile, EachGuestIsANewStoredRecordAndTheNameGuestIsThenTaken) {
  Chooser ch;
  ch.h.tap(*ch.screen()->skipButton);
  ASSERT_TRUE(ch.h.screen<ChooseLevel>()) << "the summary is skipped";
  EXPECT_EQ(ch.h.main().currentProfile.Name(), "Guest");
  EXPECT_EQ(ch.list()->items[0].asRecord(), ch.h.main().currentProfile.record());
  EXPECT_EQ(ch.onDisk(), 1u) << "flushed";
  // Without this second between them, both guests could show the same LastPlayed and the
  // comparison at the end would fail.
  ch.h.advance(1000);
  ch.open();
  ch.h.tap(*ch.screen()->skipButton);
  ch.open()->applyName("Guest");
  EXPECT_EQ(ch.screen()->warning->text, ChooseProfile::kTaken);
  auto grid = ch.screen()->datagrid;
  ASSERT_EQ(grid->length(), 2u);
  EXPECT_EQ(grid->cellTextAt(0, 0), "Guest");
  EXPECT_EQ(grid->cellTextAt(1, 0), "Guest");
  EXPECT_NE(grid->cellTextAt(0, 2), grid->cellTextAt(1, 2)) << "told apart by their LastPlayed";
}

TEST(ChooseProfile, TheGridListsADozenProfilesOldestFirstAndAPickPlaysACopy) {
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) names.push_back("Controller " + std::to_string(i));
  Chooser ch(names);
  auto chooser = ch.screen();
  auto grid = chooser->datagrid;
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->parent(), chooser->datagridContainer.get());
  ASSERT_EQ(grid->length(), 12u);
  ASSERT_EQ(grid->columns().size(), 3u);
  EXPECT_EQ(grid->columns()[0].heading, "Name");
  EXPECT_EQ(grid->columns()[1].heading, "Rank");
  EXPECT_EQ(grid->columns()[2].heading, "LastPlayed");
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(grid->itemAt(i), ch.list()->items[i].asRecord()) << "a row is the stored record itself";
    EXPECT_EQ(grid->cellTextAt(i, 0), names[i]);
    EXPECT_EQ(grid->cellTextAt(i, 1), "Nervous New Hire");
  }
  // The last one lies below the window: the wheel brings it up.
  ch.h.headless().wheel(*grid, 400, 200, -10);
  const size_t diskBefore = ch.onDisk();
  // A handle on the record in the list, taken before the pick, so that it can be compared with the
  // profile in play afterwards.
  UserProfile stored = UserProfile::of(ch.list()->items[11].asRecord());
  ch.tapRow(11);
  ASSERT_TRUE(ch.h.screen<ShowProfile>());
  UserProfile current = ch.h.main().currentProfile;
  EXPECT_FALSE(current.sameRecord(stored)) << "a copy";
  EXPECT_EQ(current.Name(), "Controller 12");
  // The copy keeps the stored time: picking a profile does not by itself count as playing it.
  EXPECT_EQ(current.LastPlayed(), stored.LastPlayed());
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(current.table(UserProfile::levelKey(n)), stored.table(UserProfile::levelKey(n)))
        << "shares the best salaries";
  EXPECT_EQ(ch.list()->items[11].asRecord(), stored.record()) << "the list keeps its record";
  EXPECT_EQ(ch.onDisk(), diskBefore) << "nothing flushed";
  // A change to the profile in play alone leaves the stored record as it was...
  current.setNumber(UserProfile::kUnlocks, 2, 3);
  EXPECT_EQ(stored.number(UserProfile::kUnlocks, 2), -1);
  // ...but a best salary is one record for both.
  current.setHighScore(2, 3, 6000);
  EXPECT_EQ(stored.highScore(2, 3), 6000);
}

TEST(ChooseProfile, APickedRecordWithoutChallengeFlagsIsReplacedByTheCopy) {
  Chooser ch({"Old", "New"});
  UserProfile old = UserProfile::of(ch.list()->items[0].asRecord());
  // Erasing the key imitates a record that was stored without challenge flags. The chooser is then
  // opened again so that its grid is built from the changed record.
  old.record()->erase(UserProfile::kChallenges);
  ch.open();
  ch.tapRow(0);
  UserProfile current = ch.h.main().currentProfile;
  ASSERT_TRUE(current.hasChallenges());
  for (const auto& key : UserProfile::challengeKeys()) EXPECT_FALSE(current.challenge(key)) << key;
  // The copy takes the old record's slot, so the list keeps its length and order. `old` still
  // refers to the record that was taken out, which is why the last check fetches the item from the
  // list again.
  EXPECT_EQ(ch.list()->items[0].asRecord(), current.record()) << "at its place in the list";
  EXPECT_EQ(ch.list()->items.size(), 2u);
  // Now it is the stored record: a change to the profile in play is a change of the list.
  current.setNumber(UserProfile::kUnlocks, 2, 3);
  EXPECT_EQ(UserProfile::of(ch.list()->items[0].asRecord()).number(UserProfile::kUnlocks, 2), 3);
}

// The copy is made flag by flag from a fixed set, not by taking the whole table. A key outside
// that set, such as challenge14 or challenge20, reads false in the copy even though it is true in
// the stored record.
TEST(ChooseProfile, APickCopiesTheFifteenPlayableFlagsAndLeavesTheOthersFalse) {
  Chooser ch({"Flags"});
  UserProfile stored = UserProfile::of(ch.list()->items[0].asRecord());
  stored.setChallenge("challenge1a", true);
  stored.setChallenge("challenge13", true);
  stored.setChallenge("challenge14", true);  // a key no challenge sets
  stored.setChallenge("challenge20", true);
  stored.setAchievement("concorde", true);
  ch.open();
  ch.tapRow(0);
  UserProfile current = ch.h.main().currentProfile;
  EXPECT_TRUE(current.challenge("challenge1a"));
  EXPECT_TRUE(current.challenge("challenge13"));
  EXPECT_FALSE(current.challenge("challenge14"));
  EXPECT_FALSE(current.challenge("challenge20"));
  EXPECT_TRUE(current.achievement("concorde"));
}

TEST(ChooseProfile, ClearAllErasesTheStoreOnDiskAtOnceAndTheScreenStays) {
  Chooser ch({"Gone", "Also gone"});
  auto chooser = ch.screen();
  // The refusal empties the field, so "typed" has to be entered after it. Both the warning and the
  // text are then in place to show that clearing leaves them alone.
  chooser->applyName("Gone");  // a refusal stands in the warning
  ch.h.type("typed");
  UserProfile inPlay = ch.h.main().currentProfile;
  auto oldList = ch.list();
  ASSERT_TRUE(ch.h.storeOnDisk());
  ch.h.tap(*chooser->clearAllButton);
  EXPECT_EQ(ch.screen(), chooser) << "the screen stays";
  EXPECT_FALSE(ch.h.storeOnDisk()) << "erased on disk at once";
  EXPECT_NE(ch.list(), oldList);
  EXPECT_TRUE(ch.list()->items.empty());
  // The list in `Main` and the one in the store must be the same object. If they were two, a name
  // added to the first would not reach the disk at the next flush.
  EXPECT_EQ(ch.h.store()->get(StoreKey::savedProfileArray).asList(), ch.list()) << "in memory only";
  EXPECT_FALSE(ch.h.store()->has(StoreKey::initialized));
  EXPECT_FALSE(ch.h.store()->has(StoreKey::receivedMessageNumber));
  ASSERT_TRUE(chooser->datagrid);
  EXPECT_EQ(chooser->datagrid->length(), 0u) << "the grid is built again, empty";
  EXPECT_TRUE(ch.h.main().currentProfile.sameRecord(inPlay)) << "the profile in play is not touched";
  EXPECT_EQ(chooser->input->text, "typed");
  EXPECT_EQ(chooser->warning->text, ChooseProfile::kTaken);
  // The next name is the first record of the new list.
  chooser->applyName("First");
  ASSERT_EQ(ch.list()->items.size(), 1u);
  EXPECT_EQ(ch.onDisk(), 1u);
}

TEST(ChooseProfile, AnUnknownRowIsLoggedAndStays) {
  Chooser ch;
  auto chooser = ch.screen();
  // The handler is called directly because the list is empty and the grid has no row to tap. An
  // unknown key must neither change the screen nor stop the game, and only the log tells of it.
  chooser->gridItemClick("never");
  EXPECT_EQ(ch.screen(), chooser);
  EXPECT_TRUE(ch.h.headless().log().contains("no stored profile"));
}

TEST(ChooseProfile, BackReturnsToANewTitleWhichAsksTheFeedAgainAndStoresNothing) {
  Chooser ch({"Stay"});
  auto firstTitle = ch.h.main().intro;
  // Counted after the fixture has started the game, so the requests of the first title are already
  // in it. Going back must add exactly one.
  const size_t asked = ch.h.headless().http().requests().size();
  auto chooser = ch.screen();
  ch.h.type("Unsaved");
  ch.h.tap(*chooser->backButton);
  // `firstTitle` keeps the old title alive, so the new one cannot be given the same address and
  // pass for it.
  EXPECT_NE(ch.h.main().intro, firstTitle);
  EXPECT_EQ(ch.h.top(), ch.h.main().intro);
  EXPECT_EQ(chooser->parent(), nullptr);
  EXPECT_EQ(ch.list()->items.size(), 1u);
  EXPECT_EQ(ch.h.headless().http().requests().size(), asked + 1);
}

TEST(ChooseProfile, TheBackAndGuestButtonsLightUpUnderThePointer) {
  Chooser ch;
  auto chooser = ch.screen();
  for (TextButton* b : {chooser->backButton.get(), chooser->skipButton.get()}) {
    const platform::Point c = b->centre();
    ch.h.headless().moveTo(ch.h.main(), c.x, c.y);
    EXPECT_EQ(b->art->currentFrame(), 2) << b->name;
    // A point clear of both buttons, so the highlight has to go out before the next button is
    // tried.
    ch.h.headless().moveTo(ch.h.main(), 512, 300);
    EXPECT_EQ(b->art->currentFrame(), 1) << b->name;
  }
}

// The plain menu screens: creating, choosing and clearing profiles, the character, the
// settings of the next shift, and where each screen leads on.
#include <gtest/gtest.h>

#include "general/ChooseLevel.h"
#include "general/ChooseProfile.h"
#include "general/Challenges.h"
#include "general/Intro.h"
#include "general/ShowProfile.h"
#include "general/TrophyCase.h"
#include "levels/Level1.h"
#include "platform/display/Stage.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"

namespace {

std::shared_ptr<ChooseProfile> openChooser(GameHarness& h) {
  h.tap(*h.main().intro->playButton);
  return h.screen<ChooseProfile>();
}

}  // namespace

TEST(ChooseProfile, ATypedNameMakesAStoredProfileAndLeadsToTheSummary) {
  GameHarness h;
  h.start();
  auto chooser = openChooser(h);
  ASSERT_TRUE(chooser);
  h.tap(*chooser->nameInput);
  h.type("Alex");
  h.key(platform::keys::Enter);
  EXPECT_TRUE(h.screen<ShowProfile>());
  Main& m = h.main();
  ASSERT_TRUE(m.currentProfile);
  EXPECT_EQ(m.currentProfile.Name(), "Alex");
  ASSERT_EQ(m.profileArray->items.size(), 1u);
  EXPECT_EQ(m.profileArray->items[0].asRecord(), m.currentProfile.record())
      << "a new profile is the stored record itself";
  EXPECT_EQ(h.store()->get("savedProfileArray").asList(), m.profileArray);
  auto disk = h.storeOnDisk();
  ASSERT_TRUE(disk);
  EXPECT_EQ(disk->get("savedProfileArray").asList()->items.size(), 1u) << "flushed";
}

TEST(ChooseProfile, AnEmptyNameIsIgnored) {
  GameHarness h;
  h.start();
  auto chooser = openChooser(h);
  chooser->acceptName("");
  EXPECT_EQ(h.screen<ChooseProfile>(), chooser);
  EXPECT_TRUE(h.main().profileArray->items.empty());
}

TEST(ChooseProfile, TheGuestButtonLeadsToTheLevelChooser) {
  GameHarness h;
  h.start();
  auto chooser = openChooser(h);
  h.tap(*chooser->button("guest"));
  EXPECT_TRUE(h.screen<ChooseLevel>());
  EXPECT_EQ(h.main().currentProfile.Name(), "Guest");
  EXPECT_EQ(h.main().profileArray->items.size(), 1u);
}

TEST(ChooseProfile, AChosenRowPlaysACopySharingTheBestSalaries) {
  GameHarness h;
  h.start();
  openChooser(h)->acceptName("Sam");
  auto stored = h.main().currentProfile;
  h.startScreen("chooseProfile");
  auto chooser = h.screen<ChooseProfile>();
  auto row = h.find<TextButton>("row0");
  ASSERT_TRUE(row);
  h.tap(*row);
  EXPECT_TRUE(h.screen<ShowProfile>());
  UserProfile current = h.main().currentProfile;
  EXPECT_FALSE(current.sameRecord(stored)) << "a copy";
  EXPECT_EQ(current.Name(), "Sam");
  EXPECT_EQ(current.table("level3"), stored.table("level3"));
  EXPECT_EQ(h.main().profileArray->items[0].asRecord(), stored.record()) << "list unchanged";
}

TEST(ChooseProfile, AStoredRecordWithoutChallengesIsReplacedByTheCopy) {
  GameHarness h;
  h.start();
  openChooser(h)->acceptName("Old");
  auto stored = h.main().currentProfile;
  stored.record()->erase(UserProfile::kChallenges);
  h.startScreen("chooseProfile");
  h.screen<ChooseProfile>()->chooseRow(stored.LastPlayed());
  UserProfile current = h.main().currentProfile;
  EXPECT_TRUE(current.hasChallenges());
  EXPECT_EQ(h.main().profileArray->items[0].asRecord(), current.record());
}

TEST(ChooseProfile, AnUnknownRowIsLoggedAndStays) {
  GameHarness h;
  h.start();
  auto chooser = openChooser(h);
  chooser->chooseRow("never");
  EXPECT_EQ(h.screen<ChooseProfile>(), chooser);
  EXPECT_TRUE(h.headless().log().contains("no stored profile"));
}

TEST(ChooseProfile, ClearEmptiesTheWholeStoreAndTheNextStartInitialisesIt) {
  GameHarness h;
  h.start();
  openChooser(h)->acceptName("Gone");
  auto old = h.main().profileArray;
  h.startScreen("chooseProfile");
  auto chooser = h.screen<ChooseProfile>();
  h.tap(*chooser->button("clear"));
  EXPECT_EQ(h.screen<ChooseProfile>(), chooser) << "the screen stays";
  EXPECT_NE(h.main().profileArray, old);
  EXPECT_TRUE(h.main().profileArray->items.empty());
  EXPECT_EQ(h.store()->get("savedProfileArray").asList(), h.main().profileArray);
  EXPECT_FALSE(h.store()->has("initialized"));
  EXPECT_FALSE(h.store()->has("receivedMessageNumber"));
  EXPECT_FALSE(h.find("row0")) << "the list shows no rows";
}

TEST(ChooseProfile, BackReturnsToANewTitleWhichAsksTheFeedAgain) {
  GameHarness h;
  h.start();
  auto firstTitle = h.main().intro;
  auto chooser = openChooser(h);
  h.tap(*chooser->button("back"));
  EXPECT_NE(h.main().intro, firstTitle);
  EXPECT_EQ(h.top(), h.main().intro);
  EXPECT_EQ(chooser->parent(), nullptr);
  EXPECT_EQ(h.headless().http().requests().size(), 2u);
}

TEST(ShowProfile, RestartsTheMenuMusicOnlyAfterAShift) {
  GameHarness h;
  h.start();
  h.headless().sound().clearRecords();
  h.startScreen("showProfile");
  EXPECT_TRUE(h.headless().sound().plays().empty()) << "the menu music still plays";
  h.main().introSongPlaying = false;  // as a shift start leaves it
  h.startScreen("showProfile");
  ASSERT_FALSE(h.headless().sound().plays().empty());
  EXPECT_EQ(h.headless().sound().plays().back().name, "Song6");
  EXPECT_EQ(h.headless().sound().playingCount(), 1u) << "the old music was stopped first";
}

TEST(ShowProfile, ACharacterTileSetsTheProfileAndItsStoredRecordWithoutFlushing) {
  GameHarness h;
  h.start();
  openChooser(h)->acceptName("Jo");
  auto stored = h.main().currentProfile;
  h.startScreen("chooseProfile");
  h.screen<ChooseProfile>()->chooseRow(stored.LastPlayed());
  auto summary = h.screen<ShowProfile>();
  ASSERT_TRUE(summary);
  h.tap(*summary->button("tile8"));
  EXPECT_EQ(h.main().currentProfile.profile(), "TIN PUSHER");
  EXPECT_EQ(stored.profile(), "TIN PUSHER");
  auto disk = h.storeOnDisk();
  auto onDisk = UserProfile::of(disk->get("savedProfileArray").asList()->items[0].asRecord());
  EXPECT_EQ(onDisk.profile(), "COCKY NEW HIRE") << "no flush";
}

struct LeadCase {
  const char* from;
  const char* button;
  std::function<bool(platform::DisplayObject*)> lands;
};

template <class T>
std::function<bool(platform::DisplayObject*)> lands() {
  return [](platform::DisplayObject* o) { return dynamic_cast<T*>(o) != nullptr; };
}

class MenuLinks : public testing::TestWithParam<LeadCase> {};

TEST_P(MenuLinks, LeadOnByKey) {
  const LeadCase& c = GetParam();
  GameHarness h;
  h.start();
  openChooser(h)->acceptName("Pat");
  h.startScreen(c.from);
  auto menu = std::dynamic_pointer_cast<MenuScreen>(h.main().gameState);
  ASSERT_TRUE(menu);
  auto b = menu->button(c.button);
  ASSERT_TRUE(b) << c.button;
  h.tap(*b);
  EXPECT_TRUE(c.lands(h.main().gameState.get())) << c.from << " -> " << c.button;
  EXPECT_EQ(menu->parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Links, MenuLinks,
                         testing::Values(LeadCase{"showProfile", "chooseLevel", lands<ChooseLevel>()},
                                         LeadCase{"showProfile", "trophyCase", lands<TrophyCase>()},
                                         LeadCase{"showProfile", "challenges", lands<Challenges>()},
                                         LeadCase{"showProfile", "chooseProfile", lands<ChooseProfile>()},
                                         LeadCase{"trophyCase", "showProfile", lands<ShowProfile>()},
                                         LeadCase{"chooseLevel", "challenges", lands<Challenges>()},
                                         LeadCase{"chooseLevel", "moreButton", lands<Challenges>()},
                                         LeadCase{"chooseLevel", "backButton", lands<ShowProfile>()}));

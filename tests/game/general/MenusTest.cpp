// The menu screens: the character, the music, and where each screen leads on.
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
  openChooser(h)->applyName("Jo");
  auto stored = h.main().currentProfile;
  h.startScreen("chooseProfile");
  h.screen<ChooseProfile>()->gridItemClick(stored.LastPlayed());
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
  openChooser(h)->applyName("Pat");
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

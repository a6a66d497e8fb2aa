// Where each menu screen leads on.
#include <gtest/gtest.h>

#include "general/Challenges.h"
#include "general/ChooseLevel.h"
#include "general/ChooseProfile.h"
#include "general/Intro.h"
#include "general/ShowProfile.h"
#include "general/TrophyCase.h"
#include "levels/Level1.h"
#include "platform/display/Stage.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"

namespace {

// Works only from the title, with its play button on display, so start() must have run and no
// other screen been opened.
std::shared_ptr<ChooseProfile> openChooser(GameHarness& h) {
  h.tap(*h.main().intro->playButton);
  return h.screen<ChooseProfile>();
}

}  // namespace

struct LeadCase {
  const char* from;
  const char* button;
  std::function<bool(platform::DisplayObject*)> lands;
};

template <class T>
std::function<bool(platform::DisplayObject*)> lands() {
  // dynamic_cast gives null for another kind of screen and for a null pointer alike, so a button
  // that leads nowhere fails as well.
  return [](platform::DisplayObject* o) { return dynamic_cast<T*>(o) != nullptr; };
}

class MenuLinks : public testing::TestWithParam<LeadCase> {};

TEST_P(MenuLinks, LeadOnByKey) {
  const LeadCase& c = GetParam();
  GameHarness h;
  h.start();
  // A name is applied first so that the screen under test starts with a profile chosen.
  openChooser(h)->applyName("Pat");
  h.startScreen(c.from);
  // This shared pointer keeps the left screen alive after the tap, so its parent can still be
  // asked at the end; null there means it was taken off the display, not merely covered.
  auto menu = std::dynamic_pointer_cast<MenuScreen>(h.main().gameState);
  ASSERT_TRUE(menu);
  auto b = menu->button(c.button);
  ASSERT_TRUE(b) << c.button;
  h.tap(*b);
  EXPECT_TRUE(c.lands(h.main().gameState.get())) << c.from << " -> " << c.button;
  EXPECT_EQ(menu->parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Links, MenuLinks,
                         testing::Values(LeadCase{"showProfile", "playButton", lands<ChooseLevel>()},
                                         LeadCase{"showProfile", "trophyCaseButton", lands<TrophyCase>()},
                                         LeadCase{"showProfile", "challenges", lands<Challenges>()},
                                         LeadCase{"showProfile", "backButton", lands<ChooseProfile>()},
                                         LeadCase{"trophyCase", "backButton", lands<ShowProfile>()},
                                         LeadCase{"chooseLevel", "challenges", lands<Challenges>()},
                                         LeadCase{"chooseLevel", "moreButton", lands<Challenges>()},
                                         LeadCase{"chooseLevel", "backButton", lands<ShowProfile>()}));

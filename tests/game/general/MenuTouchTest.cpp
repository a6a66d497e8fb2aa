// What every menu screen owes a finger: each control that answers the pointer is at least
// 44 design pixels high; and the tip pair's quiet cases.
#include <gtest/gtest.h>

#include "general/ChooseProfile.h"
#include "general/TrophyCase.h"
#include "platform/display/Stage.h"
#include "support/GameHarness.h"

namespace {

bool answersThePointer(const platform::DisplayObject& o) {
  return !o.press.empty() || !o.click.empty() || !o.release.empty() || !o.over.empty() || !o.wheel.empty();
}

// Every object below `o` (o included) that answers the pointer and can be hit, with its
// height on the screen (design pixels); objects beneath a parent that takes its children's
// hits are that parent's drawing, not controls of their own.
void controls(const platform::DisplayObject& o, const platform::DisplayObject& space,
              std::vector<std::pair<std::string, double>>& out) {
  if (!o.visible) return;
  if (o.mouseEnabled && answersThePointer(o)) out.emplace_back(o.name, o.bounds(&space).h);
  if (!o.mouseChildren) return;
  for (const auto& c : o.children()) controls(*c, space, out);
}

}  // namespace

class MenuTouch : public testing::TestWithParam<const char*> {};

TEST_P(MenuTouch, EveryControlIsAtLeastAFingerHigh) {
  GameHarness h;
  h.start();
  for (const char* name : {"Robin", "Sam"}) {
    h.startScreen("chooseProfile");
    h.screen<ChooseProfile>()->applyName(name);
  }
  h.startScreen(GetParam());
  h.frames(2);
  std::vector<std::pair<std::string, double>> found;
  controls(*h.main().gameState, h.main(), found);
  EXPECT_GE(found.size(), 3u);
  for (const auto& [name, height] : found) EXPECT_GE(height, 44) << GetParam() << ": " << name;
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuTouch,
                         testing::Values("chooseProfile", "showProfile", "trophyCase", "chooseLevel"));

TEST(MenuTouch, ThePlayStyleClusterIsAFingerHighToo) {
  GameHarness h;
  h.start();
  h.main().currentProfile = UserProfile(h.services().date);
  h.startScreen("chooseLevel");
  h.headless().moveTo(h.main(), 150, 150);  // over airport 1: its cluster
  std::vector<std::pair<std::string, double>> found;
  controls(*h.main().gameState, h.main(), found);
  bool sawCluster = false;
  for (const auto& [name, height] : found) {
    EXPECT_GE(height, 44) << name;
    sawCluster = sawCluster || name == "enduranceButton";
  }
  EXPECT_TRUE(sawCluster);
}

TEST(MouseOverPopup, APointerOutWithNoTipOpenDoesNothing) {
  GameHarness h;
  h.start();
  h.main().currentProfile = UserProfile(h.services().date);
  h.startScreen("trophyCase");
  auto screen = h.screen<TrophyCase>();
  const size_t children = screen->numChildren();
  platform::PointerEvent e;
  screen->removeMouseOverPopup(e);
  EXPECT_FALSE(screen->mouseOverPopupActive);
  EXPECT_EQ(screen->numChildren(), children);
  // A tip opened and closed twice over is closed once.
  auto area = screen->tipAreas.at("unlimitedPopupOverlayButton");
  e.currentTarget = area.get();
  screen->addMouseOverPopup(e);
  EXPECT_EQ(screen->numChildren(), children + 1);
  EXPECT_EQ(screen->getChildAt(children).get(), screen->mouseOverPopup.get()) << "above the other children";
  screen->removeMouseOverPopup(e);
  screen->removeMouseOverPopup(e);
  EXPECT_EQ(screen->numChildren(), children);
  EXPECT_FALSE(screen->mouseOverPopup);
}

// What every menu screen owes a finger: each control that answers the pointer is at least
// 44 design pixels high, in the display tree and in the layout tables (which tell the size
// of what they build); and the tip pair's quiet cases.
#include <gtest/gtest.h>

#include "general/ChooseLevel.h"
#include "general/ChooseProfile.h"
#include "general/ShowProfile.h"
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

// Every control row of a layout table and of its parts.
void controlRows(const MenuLayout::Table& table, std::vector<const MenuLayout::Row*>& out) {
  for (const MenuLayout::Row& row : table) {
    if (row.isControl()) out.push_back(&row);
    controlRows(row.parts, out);
  }
}

// Every control row of `table` is a finger high.
void expectFingerHighRows(const MenuLayout::Table& table, const std::string& what) {
  std::vector<const MenuLayout::Row*> rows;
  controlRows(table, rows);
  EXPECT_GE(rows.size(), 2u) << what;
  for (const MenuLayout::Row* row : rows) EXPECT_GE(row->box.h, 44) << what << ": " << row->name;
}

// Every object built from a table has the size its row gives (a window shows its box).
void expectBuiltAsTheRowsSay(const std::vector<MenuLayout::Placed>& laid, const std::string& what) {
  ASSERT_FALSE(laid.empty()) << what;
  for (const MenuLayout::Placed& placed : laid) {
    const MenuLayout::Row& row = *placed.row;
    const std::string which = what + ": " + placed.object->name + " (" + row.name + ")";
    if (row.kind == MenuLayout::Kind::Window) {
      ASSERT_TRUE(placed.object->clipRect) << which;
      EXPECT_EQ(placed.object->clipRect->h, row.box.h) << which;
      continue;
    }
    const platform::Rect built = placed.object->bounds(placed.object->parent());
    EXPECT_NEAR(built.w, row.box.w, 1e-9) << which;
    EXPECT_NEAR(built.h, row.box.h, 1e-9) << which;
  }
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

struct LayoutCase {
  const char* screen;
  const MenuLayout::Table& (*table)();
};

class MenuLayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(MenuLayoutTable, EveryControlRowIsAFingerHighAndEveryRowTheSizeItBuilds) {
  const LayoutCase& c = GetParam();
  expectFingerHighRows(c.table(), c.screen);
  GameHarness h;
  h.start();
  h.main().currentProfile = UserProfile(h.services().date);
  h.startScreen(c.screen);
  auto menu = std::dynamic_pointer_cast<MenuScreen>(h.main().gameState);
  ASSERT_TRUE(menu);
  expectBuiltAsTheRowsSay(menu->laidOut(), c.screen);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTable,
                         testing::Values(LayoutCase{"showProfile", &ShowProfile::layout},
                                         LayoutCase{"trophyCase", &TrophyCase::layout},
                                         LayoutCase{"chooseLevel", &ChooseLevel::layout}));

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
  // Its table on both sides, and what it built.
  for (const char* side : {"left", "right"}) expectFingerHighRows(ButtonCluster::layout(side), side);
  auto cluster = h.screen<ChooseLevel>()->shownCluster();
  ASSERT_TRUE(cluster);
  expectBuiltAsTheRowsSay(cluster->laidOut(), "cluster");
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

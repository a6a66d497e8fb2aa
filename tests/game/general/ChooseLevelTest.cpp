// The level chooser: the progress reset, the traffic slider, the two switches, the airport
// windows with their play-style clusters (by mouse and by finger), tips and the ways on.
#include <gtest/gtest.h>

#include "general/Challenges.h"
#include "general/ChooseLevel.h"
#include "general/ChooseProfile.h"
#include "general/ShowProfile.h"
#include "levels/Level2.h"
#include "levels/Level5.h"
#include "platform/core/Numbers.h"
#include "support/GameHarness.h"

namespace {

// Drives the real game through simulated pointer input and checks the level chooser by its display
// objects and by the settings it leaves in `Main`. The fixture starts a game, puts a fresh profile
// in play and opens the screen; its static helpers turn an airport number into a point, and
// `moveTo`, `press` and `release` send that point in the coordinates of `Main`. What a gesture
// means depends on the order of those calls, so the tests spell it out: a move opens a cluster, a
// press starts a drag, and a press with its lift makes a click. Traffic, switches, level and style
// live in `Main` and outlast the screen.
struct Chooser {
  GameHarness h;
  std::shared_ptr<ChooseLevel> screen;
  explicit Chooser(bool withProfile = true) {
    h.start();
    if (withProfile) h.main().currentProfile = UserProfile(h.services().date);
    h.startScreen("chooseLevel");
    screen = h.screen<ChooseLevel>();
  }
  Main& main() { return h.main(); }
  // A point of airport N's window (or of the cluster that covers it), from its corner.
  static platform::Point inWindow(int airport, double dx, double dy) {
    // The corner comes from the screen class itself, so the points follow the windows if the
    // layout moves. The cluster opens at this same corner, which is why the button offsets of
    // `ButtonCluster` can be added to it too.
    const platform::Point c = ChooseLevel::windowCorner(airport);
    return {c.x + dx, c.y + dy};
  }
  static platform::Point endurance(int airport) {
    return inWindow(airport, ButtonCluster::kButtonX + ButtonCluster::kButtonWidth / 2,
                    ButtonCluster::kEnduranceY + ButtonCluster::kButtonHeight / 2);
  }
  static platform::Point suddenDeath(int airport) {
    return inWindow(airport, ButtonCluster::kButtonX + ButtonCluster::kButtonWidth / 2,
                    ButtonCluster::kSuddenDeathY + ButtonCluster::kButtonHeight / 2);
  }
  void moveTo(platform::Point p) { h.headless().moveTo(h.main(), p.x, p.y); }
  void press(platform::Point p) { h.headless().press(h.main(), p.x, p.y); }
  void release(platform::Point p) { h.headless().releaseAt(h.main(), p.x, p.y); }
  // A finger: the backend moves the pointer there, presses and lifts, all at once.
  void fingerTap(platform::Point p) {
    moveTo(p);
    press(p);
    release(p);
  }
  // A button without art gives 0, which matches neither of the frames the tests expect. For the
  // two switches frame 1 is on and 2 is off; for the other buttons 1 is the normal look and 2 the
  // highlight.
  int frameOf(const TextButton& b) const { return b.art ? b.art->currentFrame() : 0; }
};

}  // namespace

// `p` is a handle on the record in play, not a copy of it, so it sees the zeros that the screen
// writes. The value 4 set beforehand proves that state 3 is really overwritten. The copy on disk
// was written when the name was accepted, so it must still hold -1: a 0 there would mean that the
// visit flushed, a 4 that the change before it did.
TEST(ChooseLevel, EachVisitSetsTheSixProgressStatesOfTheProfileInPlayToZeroWithoutFlushing) {
  GameHarness h;
  h.start();
  h.startScreen("chooseProfile");
  h.screen<ChooseProfile>()->applyName("Lee");  // in play: the stored record itself
  UserProfile p = h.main().currentProfile;
  p.setNumber(UserProfile::kUnlocks, 3, 4);
  h.startScreen("chooseLevel");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(p.number(UserProfile::kUnlocks, n), 0) << n;
  auto disk = h.storeOnDisk();
  auto onDisk = UserProfile::of(disk->get("savedProfileArray").asList()->items[0].asRecord());
  EXPECT_EQ(onDisk.number(UserProfile::kUnlocks, 2), -1) << "no flush";
  EXPECT_EQ(onDisk.number(UserProfile::kUnlocks, 3), -1) << "as created";
}

TEST(ChooseLevel, AFirstVisitShowsTheDefaultsAndSixWindowsInTwoRows) {
  Chooser c;
  ASSERT_TRUE(c.screen);
  EXPECT_EQ(c.screen->handle->x, 462);
  EXPECT_EQ(c.screen->handle->y, 29);
  EXPECT_EQ(c.screen->intensity->text, "5");
  EXPECT_EQ(c.frameOf(*c.screen->selectEmergencies), 1) << "on";
  EXPECT_EQ(c.frameOf(*c.screen->selectWeather), 2) << "off";
  EXPECT_EQ(c.main().levelStyle, 0) << "no style chosen yet";
  for (int n = 1; n <= 6; ++n) {
    auto w = c.screen->openWindows[n - 1];
    ASSERT_TRUE(w);
    EXPECT_EQ(w->name, "Level" + std::to_string(n) + "_OpenWindow");
    EXPECT_EQ(w->y, n <= 3 ? 76 : 388) << n;
    // Windows 1 and 4 begin a row and have no neighbour to their left, so they are left out. For n
    // = 2 the comparison is between `openWindows[1]` and `openWindows[0]`.
    if (n % 3 != 1) EXPECT_GT(w->x, c.screen->openWindows[n - 2]->x) << "left to right";
    const platform::Rect b = w->bounds(&c.main());
    EXPECT_GE(b.h, 44);
  }
  EXPECT_FALSE(c.screen->shownCluster());
}

struct SlideCase {
  double to;
  double intensity;
};

class ChooseLevelSlider : public testing::TestWithParam<SlideCase> {};

// The track runs from 342 to 582, 240 px for ten steps, so one step is 24 px. Dropped at 354 the
// handle is 12 px along, exactly half a step, and gives 1; at 353 it is still 0. In the same way
// 470 is 5.33 steps and gives 5, while 474 is 5.5 and gives 6. The handle is not snapped to the
// step: it stays at 474 although step 6 lies at 486.
TEST_P(ChooseLevelSlider, TheHandleDroppedAtXGivesTheNearestStepHalvesUpward) {
  const SlideCase& s = GetParam();
  Chooser c;
  c.press({462, 29});  // the handle's own point: no offset
  // The two moves stray by a pixel or two in height, so that the check of the handle's y means
  // something.
  c.moveTo({(462 + s.to) / 2, 31});
  c.moveTo({s.to, 30});
  c.release({s.to, 30});
  EXPECT_EQ(c.screen->handle->x, std::clamp(s.to, 342.0, 582.0)) << "stays where dropped";
  EXPECT_EQ(c.screen->handle->y, 29) << "moves only across";
  EXPECT_EQ(c.main().trafficIntensity, s.intensity);
  EXPECT_EQ(c.screen->intensity->text, platform::formatNumber(s.intensity));
}

INSTANTIATE_TEST_SUITE_P(EdgePositions, ChooseLevelSlider,
                         testing::Values(SlideCase{354, 1}, SlideCase{353, 0}, SlideCase{342, 0},
                                         SlideCase{582, 10}, SlideCase{366, 1}, SlideCase{378, 2},
                                         SlideCase{470, 5}, SlideCase{474, 6}));

// The press is 8 px to the right of the handle's point and that distance is kept: the pointer at
// 482 puts the handle at 474, which is 5.5 steps and gives 6. The jump to 900 carries the handle
// to 582 but leaves the intensity at 6, not the 10 that this place stands for, because the pointer
// is no longer over the handle. Handle and intensity can therefore disagree after a fast drag.
TEST(ChooseLevel, TheSliderKeepsThePressOffsetStopsAtItsEndsAndEndsWhenThePointerLeaves) {
  Chooser c;
  c.press({470, 40});  // 8 px right of and 11 px below the handle's point
  c.moveTo({482, 40});
  EXPECT_EQ(c.screen->handle->x, 474);
  EXPECT_EQ(c.main().trafficIntensity, 6);
  c.moveTo({900, 40});  // past the end: the handle stops at 582, the pointer leaves it
  EXPECT_EQ(c.screen->handle->x, 582);
  c.moveTo({520, 40});  // the drag ended when the pointer left the handle
  EXPECT_EQ(c.screen->handle->x, 582);
  c.release({520, 40});
  EXPECT_EQ(c.main().trafficIntensity, 6) << "only moves over the handle set the intensity";
  // A new press starts a new drag from wherever the handle stands.
  c.press({582, 29});
  // This press was on the handle's own point, so the handle goes to 500: 158 px along, or 6.58
  // steps, which gives 7.
  c.moveTo({500, 29});
  c.release({500, 29});
  EXPECT_EQ(c.main().trafficIntensity, 7);
}

TEST(ChooseLevel, TheSettingsLastForTheRunAndShowAgainOnTheNextVisit) {
  Chooser c;
  c.press({462, 29});
  c.moveTo({510, 29});
  c.release({510, 29});
  c.h.tap(*c.screen->selectWeather);
  c.h.tap(*c.screen->selectEmergencies);
  EXPECT_TRUE(c.main().weather);
  EXPECT_FALSE(c.main().emergencies);
  EXPECT_EQ(c.frameOf(*c.screen->selectWeather), 1);
  EXPECT_EQ(c.frameOf(*c.screen->selectEmergencies), 2);
  c.h.tap(*c.screen->backButton);
  ASSERT_TRUE(c.h.screen<ShowProfile>());
  // This builds a second screen, so what it shows can only come from the values kept outside the
  // first one. The drag ended at 510, which is exactly step 7 (342 + 7 * 24), so the handle
  // belongs there whether it is placed by pixel or by step.
  c.h.startScreen("chooseLevel");
  auto again = c.h.screen<ChooseLevel>();
  EXPECT_EQ(again->handle->x, 510);
  EXPECT_EQ(again->intensity->text, "7");
  EXPECT_EQ(c.frameOf(*again->selectWeather), 1);
  EXPECT_EQ(c.frameOf(*again->selectEmergencies), 2);
  c.h.tap(*again->selectWeather);
  EXPECT_FALSE(c.main().weather);
  EXPECT_EQ(c.frameOf(*again->selectWeather), 2);
}

TEST(ChooseLevel, TheMouseOverAWindowShowsItsClusterAndAStyleClickStartsTheShift) {
  Chooser c;
  c.moveTo(Chooser::inWindow(2, 150, 20));
  auto first = c.screen->shownCluster();
  ASSERT_TRUE(first);
  EXPECT_EQ(c.screen->levelChoice, "level2");
  EXPECT_TRUE(c.screen->buttonClusterOpen[1]);
  EXPECT_EQ(first->x, ChooseLevel::windowCorner(2).x) << "at the window's corner";
  EXPECT_EQ(first->y, ChooseLevel::windowCorner(2).y);
  // Children are drawn in index order, so the last index is the top one. A lower one would let a
  // window cover part of the cluster.
  EXPECT_EQ(c.h.top()->getChildIndex(first.get()), static_cast<int>(c.screen->numChildren()) - 1)
      << "on top of the screen";
  // Pointing at another window shows only that window's cluster.
  c.moveTo({512, 70});  // the gap between the rows: the cluster closes
  EXPECT_FALSE(c.screen->shownCluster());
  c.moveTo(Chooser::inWindow(5, 150, 20));
  ASSERT_TRUE(c.screen->shownCluster());
  EXPECT_EQ(c.screen->levelChoice, "level5");
  EXPECT_FALSE(first->parent());
  // `shownCluster` alone would not reveal a flag left set for window 2, so the flags are counted
  // as well.
  EXPECT_EQ(std::count(c.screen->buttonClusterOpen.begin(), c.screen->buttonClusterOpen.end(), true), 1);

  // A frame passes between opening the cluster and choosing in it, so the two do not fall into the
  // same frame.
  c.h.frames(1);
  c.moveTo(Chooser::suddenDeath(5));
  c.h.frames(1);
  c.h.tap(Chooser::suddenDeath(5).x, Chooser::suddenDeath(5).y);
  EXPECT_TRUE(c.h.screen<Level5>());
  EXPECT_EQ(c.main().levelStyle, 3);
  EXPECT_EQ(c.main().level, 5);
}

// The finger's move opens the cluster, and its press and lift then land on the new endurance
// button before a single frame has run. That tap must not count as a choice, or a finger could
// never see the cluster before a shift starts. After three frames a tap on the same cluster does
// choose.
TEST(ChooseLevel, AFingerTapsAWindowAndThenAStyleToStartTheShift) {
  Chooser c;
  // The first tap lands where the endurance button appears: it opens the cluster only.
  c.fingerTap(Chooser::endurance(2));
  EXPECT_TRUE(c.h.screen<ChooseLevel>()) << "the tap that opened the cluster chose nothing";
  ASSERT_TRUE(c.screen->shownCluster());
  c.h.frames(3);
  // The second tap, on the other button of the same cluster.
  c.fingerTap(Chooser::suddenDeath(2));
  EXPECT_TRUE(c.h.screen<Level2>());
  EXPECT_EQ(c.main().levelStyle, 3);
}

// Here no move comes before the press, so the press or the lift itself has to open the cluster.
// The same point is tapped twice: the first tap only opens, the second picks endurance, style 1.
TEST(ChooseLevel, AFingerTapWithoutAHoverFirstWorksTheSameWay) {
  Chooser c;
  c.h.tap(Chooser::endurance(4).x, Chooser::endurance(4).y);  // press and lift, no move
  EXPECT_TRUE(c.h.screen<ChooseLevel>());
  ASSERT_TRUE(c.screen->shownCluster());
  EXPECT_EQ(c.screen->levelChoice, "level4");
  c.h.frames(2);
  c.h.tap(Chooser::endurance(4).x, Chooser::endurance(4).y);
  EXPECT_EQ(c.main().levelStyle, 1);
  EXPECT_EQ(c.main().level, 4);
}

TEST(ChooseLevel, ClusterTipsOpenBesideThePairOnTheClustersSideOneAtATime) {
  Chooser c;
  c.moveTo(Chooser::inWindow(1, 150, 20));
  auto cluster = c.screen->shownCluster();
  ASSERT_TRUE(cluster);
  EXPECT_EQ(cluster->leftOrRight, "right");
  c.moveTo(Chooser::endurance(1));
  ASSERT_TRUE(cluster->mouseOverPopupActive);
  auto tip = cluster->mouseOverPopup;
  EXPECT_EQ(tip->textField->text, "\nMove as many planes as you can, 2 crashes allowed");
  EXPECT_EQ(tip->parent(), cluster.get());
  // The tip is a child of the cluster, so its x counts from the cluster's corner and can be
  // compared with the cluster's width directly.
  EXPECT_GE(tip->x, ButtonCluster::kWidth) << "to the right of the pair";
  EXPECT_EQ(c.frameOf(*cluster->enduranceButton), 2) << "highlighted";
  // Straight on to the other button: the first tip closes before the second opens.
  c.moveTo(Chooser::suddenDeath(1));
  EXPECT_FALSE(tip->parent());
  ASSERT_TRUE(cluster->mouseOverPopup);
  EXPECT_EQ(cluster->mouseOverPopup->textField->text,
            "\nMove as many planes as you can; a single crash ends the game.");
  EXPECT_EQ(c.frameOf(*cluster->enduranceButton), 1);
  EXPECT_EQ(cluster->parent(), c.screen.get()) << "moving between its own parts keeps the cluster";

  c.moveTo(Chooser::inWindow(3, 150, 20));
  auto left = c.screen->shownCluster();
  EXPECT_EQ(left->leftOrRight, "left");
  c.moveTo(Chooser::suddenDeath(3));
  ASSERT_TRUE(left->mouseOverPopup);
  // For airport 3 the box is taken in the coordinates of `Main`, because it is compared with the
  // window's corner and with the left edge of the screen.
  const platform::Rect tipBox = left->mouseOverPopup->bounds(&c.main());
  EXPECT_LE(tipBox.x + tipBox.w, ChooseLevel::windowCorner(3).x) << "to the left, on the screen";
  EXPECT_GE(tipBox.x, 0);
  // The tip takes no pointer: a point over it still finds the window beneath.
  const platform::Point mid{tipBox.x + tipBox.w / 2, tipBox.y + tipBox.h / 2};
  // `hitTest` works in stage coordinates, so the middle of the tip is converted first. Both the
  // tip and its direct children are ruled out, since a text field inside it could catch the
  // pointer as well.
  const platform::Point s = c.main().localToGlobal(mid);
  auto* hit = c.h.headless().stage().hitTest(s.x, s.y);
  ASSERT_TRUE(hit);
  EXPECT_NE(hit, left->mouseOverPopup.get());
  EXPECT_NE(hit->parent(), left->mouseOverPopup.get());
}

TEST(ChooseLevel, TheChallengesButtonsActOnThePressAndBackOnAClick) {
  // Each button needs a game of its own, because the press already leaves the chooser. No release
  // follows, which shows that the press alone is enough.
  for (const char* which : {"challenges", "moreButton"}) {
    Chooser c;
    auto b = c.screen->button(which);
    ASSERT_TRUE(b) << which;
    const platform::Point at = b->centre();
    c.press(at);
    EXPECT_TRUE(c.h.screen<Challenges>()) << which << " leads on at the press";
  }
  Chooser c;
  const platform::Point back = c.screen->backButton->centre();
  c.moveTo(back);
  EXPECT_EQ(c.frameOf(*c.screen->backButton), 2);
  c.moveTo({512, 300});
  EXPECT_EQ(c.frameOf(*c.screen->backButton), 1);
  c.press(back);
  EXPECT_TRUE(c.h.screen<ChooseLevel>()) << "not on the press";
  c.release(back);
  EXPECT_TRUE(c.h.screen<ShowProfile>());
}

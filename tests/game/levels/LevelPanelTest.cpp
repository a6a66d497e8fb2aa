/*
 * Checks a level's command panel from choice to close. Two plain tests cover the static functions
 * that turn an aircraft's position and flight phase into a panel place, class and title. The
 * fixture tests then open, replace, refresh and close panels on a running level, where panel and
 * aPanelIsOpen hold the open one and the info box and small radar move along with it. The last two
 * tests cover key presses reaching the panel and the stacking index of an aircraft.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "general/AircraftInfo.h"
#include "panels/PanelSuper.h"
#include "radar/Radar.h"

using namespace level_test;

// The left edge is clamped to 0..424 and the top edge to 0..470; the expected point is that corner
// plus 300 and 149. For 512,384 the top edge is 384 - 328 = 56, so y is 56 + 149 = 205; for
// 513,385 it is 385 + 30 = 415, so y is 564. Sideways the clamp decides each row, as even 513 + 30
// is past 424, so x is either 300 or 724.
TEST(LevelPanelPosition, PanelCoversTheHalfOfTheFieldOfTheAircraft) {
  struct Case {
    double x, y;
    double cx, cy;
  } cases[] = {
      {600, 300, 724, 149},                         // right half: left edge x + 30, held at 424
      {100, 300, 300, 149},                         // left half: x - 630, held at 0
      {512, 384, 300, 205},                         // exactly the middle counts as the left and upper half
      {513, 385, 724, 564},  {300, 420, 300, 599},  // lower half: y + 30, held at 470
      {300, 100, 300, 149},                         // upper half: y - 328, held at 0
      {1000, 760, 724, 619}, {-250, -250, 300, 149},
  };
  for (const Case& c : cases) {
    platform::Point p = Level::panelPosition(c.x, c.y);
    EXPECT_EQ(p.x, c.cx) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.cy) << c.x << "," << c.y;
  }
}

TEST(LevelPanelTable, EachPhaseOpensItsPanelWithItsTitle) {
  struct Case {
    const char* phase;
    const char* panel;
    const char* title;
  } cases[] = {
      {"inbound", "Panel_inbound", "RUNWAY 27L"},
      {"final_approach", "Panel_final_approach", "RUNWAY 27L"},
      {"vectors", "Panel_vectors", "RUNWAY 27L"},
      {"hold", "Panel_hold", "RUNWAY 27L"},
      {"go_around", "Panel_go_around", "RUNWAY 27L"},
      {"runway_change", "Panel_runwayChange", "RUNWAY 27L"},
      {"landing_roll", "Panel_landing_roll", "RUNWAY 27L"},
      {"expedite_off", "Panel_expedite_off", "EXPEDITING OFF"},
      {"taxi_in", "Panel_taxi_in", "TAXIING TO PARKING"},
      {"taxi_in_short", "Panel_taxi_short", "RUNWAY 27L"},
      {"loading", "Panel_taxi_in", "LOADING AIRCRAFT"},
      {"request_taxi", "Panel_request_taxi", "RUNWAY 27L"},
      {"taxi_out", "Panel_taxi_out", "RUNWAY 27L"},
      {"past_hold_line", "Panel_past_hold_line", "RUNWAY 27L"},
      {"takeoff_roll", "Panel_takeoff", "RUNWAY 27L"},
      {"heli_request_departure", "Panel_heli_dep", "DEPARTING"},
      {"heli_climb", "Panel_heli_climb", "DEPARTING"},
      {"float_dep", "Panel_heli_climb", "DEPARTING"},
      {"climbout", "Panel_climbout", "DEPARTING"},
      {"aboutToCrash", "Panel_hold", "RUNWAY 27L"},
      {"", "Panel_hold", "RUNWAY 27L"},
  };
  // The title passed in comes back unless the phase has a wording of its own, as expedite_off
  // does. taxi_in and loading share a class and differ in the title alone. An empty phase gets
  // Panel_hold rather than an error.
  for (const Case& c : cases) {
    Level::PanelChoice choice = Level::panelFor(c.phase, "RUNWAY 27L");
    EXPECT_EQ(choice.panelClass, c.panel) << c.phase;
    EXPECT_EQ(choice.title, c.title) << c.phase;
  }
}

TEST_F(LevelFixture, OpeningAPanelPlacesItShowsTheInfoBoxAndTheDestination) {
  auto l = startLevel();
  auto a = fly(*l, 4, 600, 420, 0, 0, "loading");
  l->openPanel(*a);
  ASSERT_TRUE(l->panel);
  auto stand = std::dynamic_pointer_cast<PanelSuper>(l->panel);
  ASSERT_TRUE(stand);
  EXPECT_EQ(stand->panelClass, "Panel_taxi_in");
  EXPECT_EQ(stand->infoParameter, "LOADING AIRCRAFT");
  EXPECT_EQ(l->panel->parent(), l.get());
  EXPECT_EQ(l->getChildIndex(l->panel.get()), static_cast<int>(l->numChildren()) - 1);
  // The aircraft at 600,420 is in the right and lower half: 630 is held at 424, giving 424 + 300 =
  // 724, and 420 + 30 = 450 gives 450 + 149 = 599.
  EXPECT_EQ(l->panel->x, 724);
  EXPECT_EQ(l->panel->y, 599);
  EXPECT_EQ(l->aPanelIsOpen, 4);
  EXPECT_TRUE(l->bar.aircraftInfoOpen);
  EXPECT_TRUE(l->bar.aircraftInfo->visible);
  EXPECT_EQ(l->bar.aircraftInfo->y, 639);
  EXPECT_EQ(l->bar.smallRadar->y, 769);
  EXPECT_EQ(l->shownDestinations, 1);
  // The panel grows from 0.2 to 2 in 0.3 s.
  EXPECT_LT(l->panel->scaleX, 1);
  // 400 ms outlasts the 0.3 s growth, so the final scale is exact here.
  hp.advance(400);
  EXPECT_EQ(l->panel->scaleX, 2);
  EXPECT_EQ(l->panel->scaleY, 2);
}

TEST_F(LevelFixture, OpeningAnotherAircraftsPanelClosesTheFirst) {
  auto l = startLevel();
  auto a = fly(*l, 1, 100, 100);
  auto b = fly(*l, 2, 900, 600);
  l->openPanel(*a);
  auto first = l->panel;
  l->openPanel(*b);
  // Opening for b first closes the panel of a, which is why one destination has been hidden and a
  // single panel is left among the children.
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(l->aPanelIsOpen, 2);
  EXPECT_EQ(l->hiddenDestinations, 1);
  int panels = 0;
  for (auto& c : l->children())
    if (std::dynamic_pointer_cast<PanelSuper>(c)) ++panels;
  EXPECT_EQ(panels, 1);
  EXPECT_TRUE(l->bar.aircraftInfoOpen);
}

TEST_F(LevelFixture, ClosingThePanelClosesTheInfoBoxAndRestoresTheRadar) {
  auto l = startLevel();
  auto a = fly(*l, 1, 100, 100);
  l->openPanel(*a);
  auto open = l->panel;
  open->closePanel();  // the panel's own close ends in the level's
  EXPECT_FALSE(l->panel);
  EXPECT_EQ(open->parent(), nullptr);
  // The value is the slot of the aircraft, and 0 is a valid slot, so -1 stands for no open panel.
  EXPECT_EQ(l->aPanelIsOpen, -1);
  EXPECT_FALSE(l->bar.aircraftInfoOpen);
  EXPECT_FALSE(l->bar.aircraftInfo->visible);
  EXPECT_EQ(l->bar.smallRadar->y, 618);
  EXPECT_EQ(l->hiddenDestinations, 1);
  l->closePanel();  // nothing open: nothing happens
  EXPECT_EQ(l->hiddenDestinations, 1);
}

TEST_F(LevelFixture, RefreshReopensThePanelOfTheNewPhaseWhereThePlayerLeftIt) {
  auto l = startLevel();
  auto a = fly(*l, 6, 300, 300, 0, 60, "landing_roll");
  l->openPanel(*a);
  hp.advance(400);
  l->panel->x = 410;  // dragged by the player
  l->panel->y = 222;
  // The phase has to change before the refresh, because the new panel class is chosen from it.
  a->flightPhase = "taxi_in";
  l->refreshPanel(*a);
  auto stand = std::dynamic_pointer_cast<PanelSuper>(l->panel);
  ASSERT_TRUE(stand);
  EXPECT_EQ(stand->panelClass, "Panel_taxi_in");
  EXPECT_EQ(l->panel->x, 410);
  EXPECT_EQ(l->panel->y, 222);
  EXPECT_EQ(l->panel->scaleX, 2);  // no growth on a rebuild
  EXPECT_FALSE(l->refreshingPanel);
  EXPECT_EQ(l->aPanelIsOpen, 6);
  EXPECT_TRUE(l->bar.aircraftInfoOpen);
  // Waiting past the growth time shows that the rebuild did not start a growth that would disturb
  // the scale later.
  hp.advance(400);
  EXPECT_EQ(l->panel->scaleX, 2);
}

TEST_F(LevelFixture, KeysReachTheOpenPanelAlsoWhilePaused) {
  // Records the codes it receives, so the test can see what the level forwards.
  struct KeyPanel : PanelSuper {
    using PanelSuper::PanelSuper;
    void keyDownHandler(int code) override { keys.push_back(code); }
    std::vector<int> keys;
  };
  auto l = startLevel();
  auto a = fly(*l, 1, 100, 100);
  l->openPanel(*a);
  // The real panel is opened first so that the level counts a panel as open; the probe then takes
  // its place both in the panel pointer and among the children.
  l->removeChild(l->panel.get());
  auto probe = std::make_shared<KeyPanel>(*l, *a, "x");
  l->panel = probe;
  l->addChild(probe);
  l->pause();
  hp.key(platform::keys::Digit1 + 1);
  EXPECT_EQ(probe->keys, (std::vector<int>{50}));
}

TEST_F(LevelFixture, SetAircraftIndexBottomTopAndOther) {
  auto l = startLevel();
  auto a = l->pool.aircraft[20];
  l->setAircraftIndex(*a, "bottom");
  EXPECT_EQ(l->getChildIndex(a.get()), 2);
  l->setAircraftIndex(*a, "top");
  // With 46 children this is index 39, just under the highest place the pool takes at the start.
  EXPECT_EQ(l->getChildIndex(a.get()), static_cast<int>(l->numChildren()) - 7);
  int before = l->getChildIndex(a.get());
  l->setAircraftIndex(*a, "middle");
  EXPECT_EQ(l->getChildIndex(a.get()), before);
  // A level knows its airport from its construction: the same steps on an airport-5 level.
  l->close("");
  // Set before startLevel, since the level reads its airport while it is being built; the bottom
  // index then is 13 instead of 2.
  main->level = 5;
  auto l5 = startLevel();
  a = l5->pool.aircraft[20];
  l5->setAircraftIndex(*a, "bottom");
  EXPECT_EQ(l5->getChildIndex(a.get()), 13);
}

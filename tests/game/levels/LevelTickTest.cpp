/*
 * Checks the work of the one-second tick: it restacks the bar and radar group on top, refreshes
 * the radar blips, burns fuel and charges standing aircraft. Frames between two ticks do none of
 * the restacking, and neither does a paused level.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "general/AircraftInfo.h"
#include "general/InfoBar.h"
#include "panels/PanelSuper.h"
#include "radar/Radar.h"

using namespace level_test;

TEST_F(LevelFixture, TheTickRestacksTheBarAndRadarGroupOncePerTick) {
  auto l = startLevel();
  auto a = fly(*l, 0, 200, 200);
  l->openPanel(*a);
  auto strip = std::make_shared<platform::Sprite>();
  l->bar.infoBarOverlay = strip;
  l->addChild(strip);
  auto intruder = std::make_shared<platform::Sprite>();
  l->addChild(intruder);  // lands on top of everything

  hp.advance(900);  // frames alone do not restack
  EXPECT_EQ(l->getChildIndex(intruder.get()), static_cast<int>(l->numChildren()) - 1);

  hp.advance(100);  // the first tick
  // From bottom to top, the order the tick restores. The optional strip and the open panel take
  // their places within the group, making seven objects.
  const std::shared_ptr<platform::DisplayObject> order[] = {
      l->bar.infoBar,        strip, l->bar.smallRadar, l->bar.aircraftInfo, l->panel, l->bar.largeRadar,
      l->bar.largeRadarPanel};
  int n = static_cast<int>(l->numChildren());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(l->getChildAt(n - 7 + i), order[i]) << i;
  EXPECT_LT(l->getChildIndex(intruder.get()), n - 7);

  // Adding a child again moves it to the top without changing the count, so n still holds.
  l->addChild(intruder);
  l->pause();
  hp.advance(2000);  // a paused tick restacks nothing
  EXPECT_EQ(l->getChildIndex(intruder.get()), n - 1);
}

TEST_F(LevelFixture, TheTickRefreshesBothRadarsForActiveAircraftOnly) {
  auto l = startLevel();
  fly(*l, 5, -300, -300, 500, 140, "inbound");
  hp.advance(1000);
  auto& small = l->bar.smallRadar->blipArray[5];
  auto& large = l->bar.largeRadar->blipArray[5];
  EXPECT_TRUE(small->visible);
  EXPECT_TRUE(large->visible);
  EXPECT_FALSE(l->bar.smallRadar->blipArray[6]->visible);
  // The radars map an area reaching 300 beyond the field on each side, so -300,-300 and 1324,1068
  // are its corners; the aircraft above sits right on the first one and still shows.
  EXPECT_EQ(SmallRadar::scale(-300, -300).x, 28);
  EXPECT_EQ(SmallRadar::scale(1324, 1068).y, 120);
  EXPECT_EQ(LargeRadar::scale(1324, 1068).x, 342);
  EXPECT_EQ(LargeRadar::scale(-300, -300).y, 96);
}

TEST_F(LevelFixture, TheTickBurnsFuelAndChargesStandingAircraft) {
  auto l = startLevel();
  auto standing = fly(*l, 1, 400, 400, 0, 0, "taxi_in");
  auto loading = fly(*l, 2, 450, 400, 0, 0, "loading");
  hp.advance(1000);
  EXPECT_DOUBLE_EQ(standing->fuel, 100 - 0.48);
  // Speed 0 in taxi_in costs 17 of the bonus of 1500, leaving 1483; loading is exempt although it
  // stands too.
  EXPECT_EQ(standing->cashBonus, 1500 - 17);
  EXPECT_EQ(loading->cashBonus, 1500);
  // The two changes of this tick add up to 9.007.
  EXPECT_DOUBLE_EQ(l->book.passengerMood, 9 - 0.005 + 0.012);
}

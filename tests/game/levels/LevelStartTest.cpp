/*
 * Checks how a level is built and what its first frames do. Adding the level to main runs its init
 * once: pool, opening traffic, bar and radars, control interface, then the start handler of the
 * subclass. That order also fixes the stacking of the children, which other code relies on through
 * indexes. Further tests cover the large radar, the movement of active slots and the spacing for
 * each traffic intensity.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "general/AircraftInfo.h"
#include "general/ControlInterface.h"
#include "general/InfoBar.h"
#include "radar/Radar.h"

using namespace level_test;

TEST_F(LevelFixture, InitBuildsThePoolBeforeTheOpeningTrafficAndTheSubclassStartsLast) {
  auto l = startLevel();
  EXPECT_EQ(l->calls, (std::vector<std::string>{"establishInitialActivity", "levelStart"}));
  // The opening traffic takes its aircraft from the pool, so the slots must exist by then.
  EXPECT_EQ(l->poolSizeAtInitialActivity, AircraftPool::capacity);
  EXPECT_FALSE(l->barShownAtInitialActivity);  // the bar comes after the opening traffic
  EXPECT_TRUE(l->controlInterfaceAtStart);     // made last in init, before the start handler
  EXPECT_EQ(&l->main(), main.get());
  EXPECT_TRUE(l->book.adjustSavedData);
  EXPECT_TRUE(l->createAllObjectsComplete);
  EXPECT_FALSE(main->introSongPlaying);
  EXPECT_EQ(l->book.noAccidentCounter, 0);
  ASSERT_TRUE(l->oneSecondTimer);
  EXPECT_TRUE(l->oneSecondTimer->running());
  EXPECT_EQ(l->oneSecondTimer->delay(), 1000);
}

TEST_F(LevelFixture, InitRunsOnceEvenWhenTheLevelIsAddedAgain) {
  auto l = startLevel();
  main->removeChild(l.get());
  main->addChild(l);
  // Still the two calls from the first time: adding the level again neither repeats the start nor
  // builds a second pool of 40.
  EXPECT_EQ(l->calls.size(), 2u);
  EXPECT_EQ(l->pool.aircraft.size(), 40u);
}

TEST_F(LevelFixture, StackingAtTheStartIsBackgroundPoolBarRadarInfoLargeRadarFrame) {
  auto l = startLevel();
  // The background, 40 pool slots and five objects of the bar group make 46 children.
  ASSERT_EQ(l->numChildren(), 1u + 40u + 5u);
  EXPECT_EQ(l->getChildAt(0), l->field.bg);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(l->getChildAt(1 + i), l->pool.aircraft[i]) << "slot " << i;
    // arrayPos equals the slot number, the same number that aPanelIsOpen and the radar blips use
    // for an aircraft.
    EXPECT_EQ(l->pool.aircraft[i]->arrayPos, i);
    EXPECT_FALSE(l->pool.aircraft[i]->active);
  }
  EXPECT_EQ(l->getChildAt(41), l->bar.infoBar);
  EXPECT_EQ(l->getChildAt(42), l->bar.smallRadar);
  EXPECT_EQ(l->getChildAt(43), l->bar.aircraftInfo);
  EXPECT_EQ(l->getChildAt(44), l->bar.largeRadar);
  EXPECT_EQ(l->getChildAt(45), l->bar.largeRadarPanel);
}

TEST_F(LevelFixture, BarRadarAndInfoBoxStartWhereTheyBelong) {
  auto l = startLevel();
  EXPECT_EQ(l->bar.infoBar->x, 0);
  EXPECT_EQ(l->bar.infoBar->y, 768);
  EXPECT_FALSE(l->bar.infoBar->mouseEnabled);
  EXPECT_EQ(l->bar.infoBar->pauseButton->currentFrame(), 1);
  EXPECT_EQ(l->bar.smallRadar->x, 874);
  EXPECT_EQ(l->bar.smallRadar->y, 618);
  EXPECT_EQ(l->bar.aircraftInfo->x, 888);
  EXPECT_EQ(l->bar.aircraftInfo->y, 635);
  EXPECT_FALSE(l->bar.aircraftInfo->visible);
  EXPECT_FALSE(l->bar.aircraftInfo->mouseEnabled);
  // The casts give both objects one common type, which the braced list needs for the loop.
  for (const auto& o : {std::static_pointer_cast<platform::DisplayObject>(l->bar.largeRadar),
                        std::static_pointer_cast<platform::DisplayObject>(l->bar.largeRadarPanel)}) {
    EXPECT_EQ(o->x, 636);
    EXPECT_EQ(o->y, 768);
    EXPECT_FALSE(o->visible);
  }
}

TEST_F(LevelFixture, TheLargeRadarTogglesOpenAndClosed) {
  auto l = startLevel();
  l->bar.toggleLargeRadar();
  EXPECT_TRUE(l->bar.largeRadarOpen);
  EXPECT_TRUE(l->bar.largeRadar->visible);
  // Open, the frame stands at 380; closed, both parts go back to 768 and are hidden.
  EXPECT_EQ(l->bar.largeRadarPanel->y, 380);
  l->bar.toggleLargeRadar();
  EXPECT_FALSE(l->bar.largeRadarOpen);
  EXPECT_FALSE(l->bar.largeRadarPanel->visible);
  EXPECT_EQ(l->bar.largeRadar->y, 768);
}

TEST_F(LevelFixture, TheFrameLoopMovesEveryActiveAircraftInSlotOrder) {
  auto l = startLevel();
  auto a = fly(*l, 3, 300, 300, 0, 100);
  auto b = fly(*l, 7, 500, 300, 0, 100);
  auto pa = std::make_shared<CountingPlan>(*a);
  auto pb = std::make_shared<CountingPlan>(*b);
  a->flightPlan = pa;
  b->flightPlan = pb;
  auto idle = std::make_shared<CountingPlan>(*l->pool.aircraft[5]);
  l->pool.aircraft[5]->flightPlan = idle;  // an inactive slot does not move
  // Each frame checks the flight plan of an active aircraft once, so three frames make three
  // checks, and the idle slot stays at 0.
  hp.runFrames(3);
  EXPECT_EQ(pa->checks, 3);
  EXPECT_EQ(pb->checks, 3);
  EXPECT_EQ(idle->checks, 0);
  EXPECT_GT(a->posX, 300);
}

TEST_F(LevelFixture, AircraftSpacingScalesByTrafficIntensity) {
  auto l = startLevel();
  struct Case {
    double intensity;
    double expected;
  };
  // Up to 5 the factor falls by 0.1 per step, as in 1.5 - 4 * 0.1 = 1.1; above 5 it falls by 0.08,
  // as in 1 - 2 * 0.08 = 0.84, which makes 18900 for intensity 7. The rows with 5.5 and 11 match
  // no step and leave the spacing as it was.
  const Case cases[] = {{0, 22500 * 1.5},  {4, 22500 * 1.1}, {5, 22500}, {7, 22500 * 0.84},
                        {10, 22500 * 0.6}, {5.5, 777},       {11, 777}};
  for (const Case& c : cases) {
    main->trafficIntensity = c.intensity;
    // Reset for each case, so that 777 afterwards means the call did not write the spacing.
    l->primaryAircraftSpacing = 777;
    l->aircraftSpacing(22500);
    EXPECT_EQ(l->primaryAircraftSpacing, c.expected) << "intensity " << c.intensity;
  }
}

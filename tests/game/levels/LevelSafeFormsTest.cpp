// Where the level frame keeps a sound form: one panel at a time even when the same
// aircraft asks twice, and nothing of the shift sounding on after its teardown.
#include <gtest/gtest.h>

#include <memory>

#include "game/levels/LevelFixture.h"
#include "general/Aircraft.h"
#include "general/AircraftInfo.h"
#include "general/Livery.h"
#include "levels/Level.h"
#include "panels/PanelSuper.h"
#include "radar/Radar.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"

using namespace level_test;

namespace {

// Counts panels among the direct children, not through the panel pointer, so one left behind by a
// reopening would be found.
int panelsOn(const Level& l) {
  int n = 0;
  for (size_t i = 0; i < l.numChildren(); ++i)
    if (std::dynamic_pointer_cast<PanelSuper>(l.getChildAt(i))) ++n;
  return n;
}

}  // namespace

TEST_F(LevelFixture, OpeningThePanelOfTheSameAircraftAgainLeavesOnePanelAndTheInfoBoxOpen) {
  auto l = startLevel();
  auto a = fly(*l, 4, 600, 420, 0, 0, "loading");
  l->openPanel(*a);
  auto first = l->panel;
  ASSERT_TRUE(first);
  // The same aircraft gets a new panel and the first is taken off the level. The info box must end
  // up open: the close of the first panel may not outlast the opening of the second.
  l->openPanel(*a);
  ASSERT_TRUE(l->panel);
  EXPECT_NE(l->panel, first);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(panelsOn(*l), 1);
  EXPECT_EQ(l->aPanelIsOpen, 4);
  EXPECT_TRUE(l->bar.aircraftInfoOpen);
  EXPECT_TRUE(l->bar.aircraftInfo->visible);
  EXPECT_EQ(l->bar.smallRadar->y, 769);
  // One close is enough to bring the radar back from 769 to 618.
  l->closePanel();
  EXPECT_EQ(panelsOn(*l), 0);
  EXPECT_FALSE(l->bar.aircraftInfoOpen);
  EXPECT_EQ(l->bar.smallRadar->y, 618);
}

TEST(LevelTeardownSound, AnEngineNoiseStillPlayingEndsWithTheShift) {
  GameHarness h;
  h.start();
  h.startScreen("level1");
  auto level = h.screen<Level>();
  ASSERT_TRUE(level);
  // Sounds are switched on before the noise starts. The assertions below prove that it is playing;
  // without them the final checks could pass on silence.
  h.main().sounds->soundsOn = true;
  auto a = level->pool.aircraft[5];
  a->active = true;
  a->setAircraftType(Livery::B737_red);
  a->startAircraftSound("departure");
  ASSERT_TRUE(a->soundOn);
  // Fetched before the close, which empties the pool slots and clears the aircraft's sound state.
  auto channel = a->soundChannel;
  ASSERT_TRUE(channel);
  ASSERT_TRUE(channel->playing());
  level->close("showProfile");
  EXPECT_FALSE(channel->playing());
  EXPECT_FALSE(a->soundOn);
}

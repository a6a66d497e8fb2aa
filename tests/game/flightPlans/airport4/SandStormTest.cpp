// The sand storm on the virtual clock: its popup, the ground tint's fade in and out, the
// storm picture sliding over the field, and its end.
#include <gtest/gtest.h>

#include "game/flightPlans/airport4/RangeFixture.h"

using namespace range_test;

TEST_F(RangeFixture, TheSandStormCrossesTheFieldWithItsPopupAndGroundTint) {
  SandStorm& storm = range->sandStorm;
  range->add_sandstorm();
  ASSERT_TRUE(storm.canvas);
  EXPECT_TRUE(isOnLevel(*storm.canvas));
  EXPECT_EQ(level->getChildIndex(storm.canvas.get()), static_cast<int>(level->numChildren()) - 1);
  EXPECT_EQ(storm.canvas->width(), 1024);
  EXPECT_EQ(storm.canvas->height(), 768);
  EXPECT_FALSE(storm.canvas->mouseEnabled);

  hp.runFrames(323);  // counter 701
  EXPECT_EQ(storm.sandStormPositionCounter, 701);
  EXPECT_TRUE(calls("openPopup").empty());
  level->pause();  // the storm goes on through a pause
  hp.runFrames(1);
  auto popups = calls("openPopup");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].args[0], "\nOh great... a nasty sand storm is moving in!");
  EXPECT_EQ(popups[0].args[1], "supervisor_neutral");

  hp.runFrames(1073 - 324);  // counter -49: no tint yet
  EXPECT_FALSE(storm.sandstormOverlay);
  hp.runFrames(1);  // counter -50: the tint, just above the background, transparent
  auto tint = storm.sandstormOverlay;
  ASSERT_TRUE(tint);
  EXPECT_EQ(level->getChildIndex(tint.get()), level->getChildIndex(level->field.bg.get()) + 1);
  EXPECT_EQ(tint->alpha, 0);
  EXPECT_FALSE(tint->mouseEnabled);
  hp.runFrames(1);
  EXPECT_DOUBLE_EQ(tint->alpha, 0.01);
  hp.runFrames(98);  // 99 steps
  EXPECT_LT(tint->alpha, 1);
  hp.runFrames(1);  // fully in after 100 frames, and held
  EXPECT_GE(tint->alpha, 1);
  const double full = tint->alpha;
  hp.runFrames(3071 - 1174);  // counter -2047
  EXPECT_EQ(storm.sandStormPositionCounter, -2047);
  EXPECT_EQ(tint->alpha, full);
  hp.runFrames(1);  // counter -2048: the fade out begins
  EXPECT_DOUBLE_EQ(tint->alpha, full - 0.01);
  hp.runFrames(97);  // counter -2145
  EXPECT_TRUE(storm.running());
  EXPECT_TRUE(isOnLevel(*tint));
  hp.runFrames(1);  // counter -2146, 3170 frames (about 132 s) after the start: all gone
  EXPECT_NEAR(tint->alpha, 0.01, 1e-9);
  EXPECT_FALSE(storm.running());
  EXPECT_FALSE(isOnLevel(*tint));
  EXPECT_FALSE(storm.sandstormOverlay);
  EXPECT_FALSE(storm.canvas);
  EXPECT_FALSE(storm.sheet);
  hp.runFrames(5);
  EXPECT_EQ(storm.sandStormPositionCounter, -2146);
  EXPECT_EQ(calls("openPopup").size(), 1u);
}

TEST_F(RangeFixture, TheStormSheetSlidesInFromTheRightEdge) {
  SandStorm& storm = range->sandStorm;
  range->add_sandstorm();
  ASSERT_TRUE(storm.sheet);
  auto sheetAlpha = [&](int x, int y) { return storm.sheet->at(x, y) >> 24; };
  auto canvasAlpha = [&](int x, int y) { return storm.canvas->image().at(x, y) >> 24; };
  hp.runFrames(1);  // counter 1023: the sheet's first column at the right edge
  for (int y : {0, 300, 767}) {
    EXPECT_EQ(storm.canvas->image().at(1023, y), storm.sheet->at(0, y));
    EXPECT_EQ(canvasAlpha(1022, y), 0u);
  }
  storm.sandStormPositionCounter = -476;
  hp.runFrames(1);  // counter -477: the sheet's column 477 at the left edge
  for (int y : {0, 300, 767}) {
    EXPECT_EQ(storm.canvas->image().at(0, y), storm.sheet->at(477, y));
    EXPECT_EQ(canvasAlpha(1023, y), sheetAlpha(1500, y));
  }
}

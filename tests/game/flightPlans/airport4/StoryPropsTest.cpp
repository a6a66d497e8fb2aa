// The test range's story pictures on the virtual clock: the frames at which each one
// turns, changes stage and leaves the level; they run through a pause, take no pointer
// input, and stop with the level.
#include <gtest/gtest.h>

#include "game/flightPlans/airport4/RangeFixture.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "panels/PanelSuper.h"

using namespace range_test;

TEST_F(RangeFixture, TheFormationTurnsPastTheRightEdgeAndLeavesBackAtItsStart) {
  range->jetFormationPass();
  auto f = range->militaryTraining;
  ASSERT_TRUE(f && isOnLevel(*f));
  EXPECT_EQ(level->getChildIndex(f.get()), static_cast<int>(level->numChildren()) - 1);
  EXPECT_EQ(f->x, 333);
  EXPECT_EQ(f->y, -110);
  EXPECT_EQ(plays("JetFlyBy"), 1);

  hp.runFrames(178);  // x 1223: not yet past 1224
  EXPECT_EQ(f->x, 1223);
  EXPECT_EQ(f->y, 780);
  EXPECT_EQ(f->currentFrame(), 1);
  EXPECT_EQ(plays("JetFlyBy"), 1);

  level->pause();   // the pass goes on through a pause
  hp.runFrames(1);  // x 1228: turns back, frame 2, the second fly-by
  EXPECT_EQ(f->x, 1228);
  EXPECT_EQ(f->militaryTrainingMotion, -5);
  EXPECT_EQ(f->currentFrame(), 2);
  EXPECT_EQ(plays("JetFlyBy"), 2);

  hp.runFrames(180);  // x 328
  EXPECT_EQ(f->x, 328);
  EXPECT_EQ(f->currentFrame(), 2);
  EXPECT_TRUE(isOnLevel(*f));
  hp.runFrames(1);  // x 323, below 325: gone, 360 frames (15 s) after the start
  EXPECT_EQ(f->x, 323);
  EXPECT_EQ(f->y, -120);
  EXPECT_FALSE(isOnLevel(*f));
  EXPECT_FALSE(f->moving());
  hp.runFrames(10);
  EXPECT_EQ(f->x, 323);
  EXPECT_EQ(plays("JetFlyBy"), 2);
}

TEST_F(RangeFixture, TheRedGlowDriftsLeftUntilItIsPastTheLeftEdge) {
  range->redGlow();
  auto g = range->skyGas;
  ASSERT_TRUE(g && isOnLevel(*g));
  EXPECT_EQ(g->x, 1024);
  EXPECT_EQ(g->y, 0);
  hp.runFrames(1262);  // x -1500: not below it yet
  EXPECT_EQ(g->x, -1500);
  EXPECT_TRUE(isOnLevel(*g));
  hp.runFrames(1);  // about 53 s
  EXPECT_FALSE(isOnLevel(*g));
  EXPECT_FALSE(g->moving());
}

TEST_F(RangeFixture, FlashesCoverTheFieldAndLeaveAtTheirTenthFrame) {
  range->lightFlash();
  auto first = range->lightFlashClip;
  hp.runFrames(3);
  range->lightFlash();  // a second flash while the first still shows
  auto second = range->lightFlashClip;
  ASSERT_NE(first, second);
  EXPECT_EQ(second->x, 0);
  EXPECT_EQ(second->y, 0);
  hp.runFrames(5);
  EXPECT_EQ(first->currentFrame(), 9);
  EXPECT_TRUE(isOnLevel(*first));
  hp.runFrames(1);
  EXPECT_FALSE(isOnLevel(*first));
  EXPECT_TRUE(isOnLevel(*second));
  hp.runFrames(3);
  EXPECT_FALSE(isOnLevel(*second));
  EXPECT_EQ(onLevel<LightFlash>(), 0);
}

TEST_F(RangeFixture, TheUfoLeavesEachStageWhereItsLineIsPassed) {
  range->ufoFlight();
  auto u = range->ufo;
  ASSERT_TRUE(u && isOnLevel(*u));
  EXPECT_EQ(u->x, 0);
  EXPECT_EQ(u->y, 0);
  EXPECT_EQ(u->currentFrame(), 1);
  struct Exit {
    int frame;  // frames after the launch
    int stage;  // the stage it is in from then on
    double x, y;
    int xTarget, yTarget;
  };
  const Exit exits[] = {
      {23, 2, 505, 505, 20, -20},    // dived right past x 500: climbs
      {83, 3, 1705, 85, -20, 10},    // above y 100, off the right edge: back left
      {203, 4, 85, 850, 10, -5},     // left of x 100, below the bottom edge: right and up
      {269, 5, 310, 625, 3, 1},      // right of x 300: drifts
      {426, 6, 802, 767, -50, -50},  // right of x 800: shoots up and left
  };
  int ran = 0;
  for (const Exit& e : exits) {
    hp.runFrames(e.frame - 1 - ran);
    EXPECT_EQ(u->conditionCount, e.stage - 1) << "frame " << e.frame;
    hp.runFrames(1);
    ran = e.frame;
    EXPECT_EQ(u->conditionCount, e.stage) << "frame " << e.frame;
    EXPECT_EQ(u->x, e.x) << "frame " << e.frame;
    EXPECT_EQ(u->y, e.y) << "frame " << e.frame;
    EXPECT_EQ(u->xSpeedAssigned, e.xTarget) << "frame " << e.frame;
    EXPECT_EQ(u->ySpeedAssigned, e.yTarget) << "frame " << e.frame;
  }
  hp.runFrames(465 - ran);
  EXPECT_TRUE(isOnLevel(*u));
  hp.runFrames(1);  // above the top edge at frame 466 (about 19 s): stage 7, gone
  EXPECT_EQ(u->conditionCount, UFO::finalStage);
  EXPECT_EQ(u->y, -13);
  EXPECT_FALSE(isOnLevel(*u));
  EXPECT_FALSE(u->moving());
  EXPECT_EQ(u->currentFrame(), 1);
}

TEST_F(RangeFixture, TwoStagesPassInOneFrameWhenBothLinesAreCrossed) {
  range->ufoFlight();
  auto u = range->ufo;
  u->x = 600;  // past stage 1's line and already above stage 2's
  u->y = 50;
  hp.runFrames(1);
  EXPECT_EQ(u->conditionCount, 3);
  EXPECT_EQ(u->xSpeedAssigned, -20);
  EXPECT_EQ(u->ySpeedAssigned, 10);
}

TEST_F(RangeFixture, PropsLetTapsThroughToTheAircraftBelow) {
  auto a = fly(*level, 4, 512, 384, 300, 140, "inbound");
  a->setAircraftType(Livery::B737_red);
  a->body->visible = true;
  range->jetFormationPass();
  range->redGlow();
  range->lightFlash();
  range->ufoFlight();
  range->add_sandstorm();
  range->shootMissile(1);
  auto seeker = HeatSeeker::launch(level->field, level->pool);
  for (auto* prop : std::initializer_list<platform::DisplayObject*>{
           range->militaryTraining.get(), range->skyGas.get(), range->lightFlashClip.get(), range->ufo.get(),
           range->sandStorm.canvas.get(), range->missile.get(), seeker.get()}) {
    prop->x = 0;  // each laid right over the aircraft
    prop->y = 0;
    if (prop == range->missile.get() || prop == seeker.get()) {
      prop->x = a->pictureX();  // the missile's body and the seeker lie on the point tapped
      prop->y = a->pictureY();
    }
    EXPECT_FALSE(prop->mouseEnabled);
    EXPECT_FALSE(prop->mouseChildren);
  }
  hp.tap(*main, a->pictureX(), a->pictureY());
  EXPECT_EQ(level->aPanelIsOpen, 4);
}

TEST_F(RangeFixture, NothingOfTheRangeActsOnceTheLevelHasClosed) {
  range->jetFormationPass();
  range->ufoFlight();
  range->add_sandstorm();
  range->shootMissile(1);
  range->awry = true;
  range->shootMissile(3);
  hp.runFrames(30);
  const double fx = range->militaryTraining->x, ux = range->ufo->x;
  const int counter = range->sandStorm.sandStormPositionCounter;
  level->close("");
  hp.runFrames(400);
  hp.advance(6000);
  EXPECT_EQ(range->militaryTraining->x, fx);
  EXPECT_EQ(range->ufo->x, ux);
  EXPECT_EQ(range->sandStorm.sandStormPositionCounter, counter);
  EXPECT_FALSE(range->heatSeeker);
  EXPECT_TRUE(calls("openPopup").empty());
}

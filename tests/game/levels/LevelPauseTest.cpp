/*
 * Checks what a pause stops and what it leaves running. Movement, the one-second tick, loading
 * bars and presses on the field are held, while timers started on the level keep firing. Pausing
 * and resuming act once however often they are called.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"

using namespace level_test;

TEST_F(LevelFixture, PauseStopsTheFrameLoopAndTheTickButNotTimers) {
  auto l = startLevel();
  auto a = fly(*l, 0, 300, 300, 0, 100);
  auto plan = std::make_shared<CountingPlan>(*a);
  a->flightPlan = plan;
  int fired = 0;
  l->startTimer(500, 0, [&] { ++fired; });

  l->pause();
  double x = a->posX;
  double fuel = a->fuel;
  hp.advance(3000);
  EXPECT_EQ(plan->checks, 0);
  EXPECT_EQ(a->posX, x);
  EXPECT_EQ(l->ticks, 0);
  EXPECT_EQ(a->fuel, fuel);
  // 3000 ms at one call per 500 ms makes 6.
  EXPECT_EQ(fired, 6);  // a timer of the level runs on

  l->unPause();
  hp.advance(1000);
  EXPECT_GT(plan->checks, 20);
  EXPECT_GT(a->posX, x);
  // One second after resuming gives one tick: the three seconds spent paused are not made up.
  EXPECT_EQ(l->ticks, 1);
}

TEST_F(LevelFixture, PauseAndUnpauseAreIdempotent) {
  auto l = startLevel();
  l->pause();
  l->pause();
  // Counts how often the pause took effect, so a repeated call must return early.
  EXPECT_EQ(l->pausedFeatures, 1);
  l->unPause();
  l->unPause();
  EXPECT_EQ(l->resumedFeatures, 1);
  EXPECT_FALSE(l->paused);
}

TEST_F(LevelFixture, PauseHoldsLoadingBarsAndResumeSkipsAFullOne) {
  auto l = startLevel();
  platform::AssetInfo bar;
  bar.name = "TestLoadingBar";
  bar.images = {"images/x.png"};
  // 360 frames make frame 360 the last one, which is the full bar below. The asset has to be in
  // the catalog before the clips are built from its name.
  bar.frames.resize(360);
  hp.catalog().add(bar);
  auto loading = fly(*l, 1, 200, 200);
  auto full = fly(*l, 2, 260, 200);
  for (auto& a : {loading, full}) {
    a->loadingBar = std::make_shared<platform::Clip>(hp.catalog(), "TestLoadingBar");
    a->addChild(a->loadingBar);
    a->loadingAnimationOn = true;
  }
  loading->loadingBar->gotoAndPlay(100);
  full->loadingBar->gotoAndStop(360);
  l->pause();
  EXPECT_FALSE(loading->loadingBar->playing());
  hp.runFrames(5);
  EXPECT_EQ(loading->loadingBar->currentFrame(), 100);
  l->unPause();
  EXPECT_TRUE(loading->loadingBar->playing());
  // Resuming restarts just the unfinished bar; the full one stays stopped on its last frame.
  EXPECT_FALSE(full->loadingBar->playing());
  EXPECT_EQ(full->loadingBar->currentFrame(), 360);
}

TEST_F(LevelFixture, ThePressOnTheFieldIsIgnoredWhilePaused) {
  auto l = startLevel();
  auto a = fly(*l, 1, 100, 100);
  l->openPanel(*a);
  l->pause();
  // The panel of an aircraft at 100,100 sits around 300,149, so this point is on the open field
  // below it.
  hp.tap(*main, 500, 400);
  EXPECT_TRUE(l->panel);  // a paused press closes nothing
  l->unPause();
  hp.tap(*main, 500, 400);
  EXPECT_FALSE(l->panel);  // a press on the field closes the open panel
}

// Airport 6's snow clearing: the runway overlays and the chain of delayed calls that
// ploughs runway 34, then runway 27, on real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightPlans/airport6/SnowClearing.h"
#include "game/levels/LevelFixture.h"

using namespace level_test;
using airport6::RunwaySnowOverlay;
using airport6::SnowClearing;

namespace {

class SnowClearingTest : public LevelFixture {
 protected:
  SnowClearingTest() {
    level = startLevel();
    level->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      // Each request once: a queued popup is reported again when it comes on show.
      bool replay = !level->dialogs.popupActive && !level->dialogs.popupQueue.empty() &&
                    level->dialogs.popupQueue.front() == args.at(0);
      if (call == "openPopup" && !replay) popups.push_back(args.at(0));
    };
    clearing = std::make_unique<SnowClearing>(level->field, level->ground, level->dialogs);
  }

  // The runway overlays now on the level, from the bottom up.
  std::vector<std::string> overlaysOnLevel() const {
    std::vector<std::string> out;
    for (const auto& c : level->children())
      if (auto o = std::dynamic_pointer_cast<RunwaySnowOverlay>(c)) out.push_back(o->runway());
    return out;
  }
  int pendingSteps() const {
    int n = 0;
    for (const auto* c : {&clearing->interval1, &clearing->interval2, &clearing->interval3,
                          &clearing->interval4, &clearing->interval5})
      n += c->pending() ? 1 : 0;
    return n;
  }
  // Advances to `seconds` after the snowfall at `start` ms.
  void at(double start, double seconds) { hp.advance(start + seconds * 1000 - hp.scheduler().now()); }

  std::shared_ptr<ProbeLevel> level;
  std::unique_ptr<SnowClearing> clearing;
  std::vector<std::string> popups;
};

const std::string notice34 = "Runway 34 snow removal in progress.  Do not use runway 34!";
const std::string open34 = "Runway 34 has been cleared and is now open.";
const std::string notice27 = "Runway 27 snow removal in progress.  Do not use runway 27!";
const std::string bothOpen = "\nBoth runways have been cleared, and are open once again.";

}  // namespace

TEST_F(SnowClearingTest, EachOverlayLiesOnItsRunwayAndLetsPressesThrough) {
  struct Row {
    const char* runway;
    double x, y, rotation;
  };
  for (const Row& r : {Row{"34", 182, 70, 70}, Row{"27", 109, 147, 0}}) {
    auto o = std::make_shared<RunwaySnowOverlay>(hp.catalog(), r.runway);
    EXPECT_EQ(o->x, r.x) << r.runway;
    EXPECT_EQ(o->y, r.y) << r.runway;
    EXPECT_EQ(o->rotation, r.rotation) << r.runway;
    EXPECT_EQ(o->currentFrame(), 1) << r.runway;
    EXPECT_FALSE(o->playing()) << r.runway;
  }
  clearing->snowfall();
  // A press on the snow over either runway still reaches the background.
  for (platform::Point p : {platform::Point{270, 350}, platform::Point{300, 161}})
    EXPECT_EQ(level->hitTest(p.x, p.y), level->field.bg.get()) << p.x << "," << p.y;
}

TEST_F(SnowClearingTest, ASnowfallLaysRunway27UnderRunway34JustAboveTheGroundAndFadesThemIn) {
  auto ground = std::make_shared<platform::Sprite>();
  level->addChildAt(ground, 1);  // the snow-ground clip, directly above the background
  clearing->snowfall();
  ASSERT_EQ(level->getChildIndex(level->field.bg.get()), 0);
  EXPECT_EQ(level->getChildAt(1), ground);
  EXPECT_EQ(level->getChildAt(2), clearing->overlay27);
  EXPECT_EQ(level->getChildAt(3), clearing->overlay34);
  for (const auto& o : {clearing->overlay34, clearing->overlay27}) {
    EXPECT_DOUBLE_EQ(o->alpha, 0.1);
    EXPECT_FALSE(o->mouseEnabled);
    EXPECT_FALSE(o->mouseChildren);
  }
  hp.advance(5000);
  EXPECT_LT(clearing->overlay34->alpha, 0.25);  // back-in: slow at first
  hp.advance(5100);
  EXPECT_DOUBLE_EQ(clearing->overlay34->alpha, 0.4);
  EXPECT_DOUBLE_EQ(clearing->overlay27->alpha, 0.4);
  hp.advance(30000);
  EXPECT_DOUBLE_EQ(clearing->overlay27->alpha, 0.4);
}

TEST_F(SnowClearingTest, TheChainClosesAndReopensEachRunwayOnTime) {
  const double start = hp.scheduler().now();
  clearing->snowfall();
  struct Row {
    double seconds;
    bool plowing34, plowing27;
    std::vector<std::string> overlays;
    std::vector<std::string> popups;
  };
  const std::vector<Row> rows = {
      {29.9, false, false, {"27", "34"}, {}},
      {30, false, false, {"27", "34"}, {notice34}},
      {49.9, false, false, {"27", "34"}, {notice34}},
      {50, true, false, {"27", "34"}, {notice34}},
      {119.9, true, false, {"27", "34"}, {notice34}},
      {120, false, false, {"27"}, {notice34, open34, notice27}},
      {144.9, false, false, {"27"}, {notice34, open34, notice27}},
      {145, false, true, {"27"}, {notice34, open34, notice27}},
      {214.9, false, true, {"27"}, {notice34, open34, notice27}},
      {215, false, false, {}, {notice34, open34, notice27, bothOpen}},
      {400, false, false, {}, {notice34, open34, notice27, bothOpen}},
  };
  for (const Row& r : rows) {
    at(start, r.seconds);
    EXPECT_EQ(level->ground.runwayClosed(34), r.plowing34) << r.seconds;
    EXPECT_EQ(level->ground.runwayClosed(27), r.plowing27) << r.seconds;
    EXPECT_EQ(overlaysOnLevel(), r.overlays) << r.seconds;
    EXPECT_EQ(popups, r.popups) << r.seconds;
    EXPECT_EQ(pendingSteps(), r.seconds < 215 ? 1 : 0) << r.seconds;
  }
  EXPECT_FALSE(clearing->running());
}

TEST_F(SnowClearingTest, ThePloughsWorkFromFrameTwoWhileTheRunwayIsClosed) {
  const double start = hp.scheduler().now();
  clearing->snowfall();
  auto overlay34 = clearing->overlay34;
  at(start, 49);
  EXPECT_EQ(overlay34->currentFrame(), 1);
  EXPECT_FALSE(overlay34->playing());
  at(start, 50);
  EXPECT_GE(overlay34->currentFrame(), 2);
  EXPECT_TRUE(overlay34->playing());
  EXPECT_EQ(clearing->overlay27->currentFrame(), 1);
  // The art shows the ploughs for the whole closure: still at work a moment before it ends.
  at(start, 119.9);
  if (overlay34->totalFrames() > 1) {
    EXPECT_LT(overlay34->currentFrame(), overlay34->totalFrames());
    EXPECT_TRUE(overlay34->playing());
  }
}

TEST_F(SnowClearingTest, TheChainRunsOnThroughAPause) {
  const double start = hp.scheduler().now();
  clearing->snowfall();
  at(start, 10);
  level->pause();
  at(start, 50);
  EXPECT_TRUE(level->ground.runwayClosed(34));
  at(start, 120);
  EXPECT_FALSE(level->ground.runwayClosed(34));
  EXPECT_EQ(popups, (std::vector<std::string>{notice34, open34, notice27}));
  level->unPause();
  at(start, 145);
  EXPECT_TRUE(level->ground.runwayClosed(27));
}

TEST_F(SnowClearingTest, NothingOfTheChainActsAfterTheLevelCloses) {
  const double start = hp.scheduler().now();
  clearing->snowfall();
  at(start, 60);
  ASSERT_TRUE(level->ground.runwayClosed(34));
  level->close("showProfile");
  const size_t shown = popups.size();
  at(start, 400);
  EXPECT_EQ(popups.size(), shown);
  EXPECT_TRUE(level->ground.runwayClosed(34));  // no step ran: the flag of the closed level stays as it was
  EXPECT_FALSE(level->ground.runwayClosed(27));
  EXPECT_FALSE(clearing->running());
}

// A second snowfall while the first chain still runs: the old chain's step is cancelled,
// its overlays leave, both runways open, and the new chain starts from its own beginning.
TEST_F(SnowClearingTest, AnOverlappingSnowfallRestartsTheChainWithOnePairOfOverlays) {
  for (double second : {40.0, 60.0, 130.0, 150.0}) {
    SCOPED_TRACE(second);
    popups.clear();
    const double first = hp.scheduler().now();
    clearing->snowfall();
    auto old34 = clearing->overlay34, old27 = clearing->overlay27;
    at(first, second);
    const double restart = hp.scheduler().now();
    clearing->snowfall();
    EXPECT_FALSE(level->ground.runwayClosed(34));
    EXPECT_FALSE(level->ground.runwayClosed(27));
    EXPECT_EQ(old34->parent(), nullptr);
    EXPECT_EQ(old27->parent(), nullptr);
    EXPECT_EQ(overlaysOnLevel(), (std::vector<std::string>{"27", "34"}));
    EXPECT_EQ(pendingSteps(), 1);
    const size_t before = popups.size();
    // The new chain's own times, and never two overlays of a runway or two pending steps.
    for (double t : {29.9, 30.0, 50.0, 120.0, 145.0, 215.0}) {
      at(restart, t);
      EXPECT_LE(overlaysOnLevel().size(), 2u) << t;
      EXPECT_LE(pendingSteps(), 1) << t;
      if (t == 29.9) EXPECT_EQ(popups.size(), before) << t;
      if (t == 30.0) EXPECT_EQ(popups.back(), notice34) << t;
      if (t == 50.0) EXPECT_TRUE(level->ground.runwayClosed(34)) << t;
      if (t == 145.0) EXPECT_TRUE(level->ground.runwayClosed(27)) << t;
    }
    EXPECT_EQ(popups.back(), bothOpen);
    EXPECT_TRUE(overlaysOnLevel().empty());
    EXPECT_FALSE(level->ground.runwayClosed(34) || level->ground.runwayClosed(27));
  }
}

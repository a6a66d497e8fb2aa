// The pictures the shift frame lays over a field: the covers of closed facilities, the
// snow ground and the falling snow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightPlans/Cover.h"
#include "flightPlans/SnowFall.h"
#include "flightPlans/SnowOverlay.h"
#include "game/levels/LevelFixture.h"

using namespace level_test;

namespace {

// Starts a level for each test and keeps its "prop" reports as "action name" strings in the order
// they come, so a test can check both what was reported and how often.
class FieldPropsTest : public LevelFixture {
 protected:
  FieldPropsTest() {
    level = startLevel();
    level->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      if (call == "prop") props.push_back(args.at(0) + " " + args.at(1));
    };
  }
  // Whether any pixel of the canvas rows [from, to) is not fully transparent.
  static bool drawnIn(const platform::Canvas& canvas, int from, int to) {
    // The top byte of a pixel is its alpha, and the first one that is not zero ends the scan. Row
    // `to` itself is left out, so ranges such as 0 to 700 and 700 to 768 do not overlap.
    for (int y = from; y < to; ++y)
      for (int x = 0; x < canvas.width(); ++x)
        if (canvas.image().at(x, y) >> 24) return true;
    return false;
  }

  std::shared_ptr<ProbeLevel> level;
  std::vector<std::string> props;
};

// The airport belongs to the lookup as much as the kind: one helipad kind gives a different
// picture and place at airports 1, 2, 3 and 5. The covers are never added to the level, so the
// constructor alone must set all of this.
TEST_F(FieldPropsTest, EachCoverLiesOnItsFacilityAndLetsPressesThrough) {
  const struct {
    CoverKind kind;
    int airport;
    const char* asset;
    double x, y;
  } cases[] = {{CoverKind::Construction, 1, "Construction", 299, 370},
               {CoverKind::HelipadCover, 1, "HelipadCover_1", 683, 427},
               {CoverKind::HelipadCover, 2, "HelipadCover_2", 615, 0},
               {CoverKind::FloatDockCover, 3, "FloatDockCover", 111, 93},
               {CoverKind::HelipadCover, 3, "HelipadCover_3", 323, 205},
               {CoverKind::HelipadCover, 5, "HelipadCover_5", 464, 372}};
  for (const auto& c : cases) {
    Cover cover(level->field, c.kind, c.airport);
    EXPECT_EQ(cover.asset().name, c.asset);
    EXPECT_EQ(cover.x, c.x) << c.asset;
    EXPECT_EQ(cover.y, c.y) << c.asset;
    EXPECT_FALSE(cover.mouseEnabled) << c.asset;
    EXPECT_FALSE(cover.mouseChildren) << c.asset;
  }
  // A pair without a placement gives null, so a caller has to check before using it.
  EXPECT_EQ(Cover::placementOf(CoverKind::HelipadCover, 4), nullptr);
}

TEST_F(FieldPropsTest, ARemovedCoverFadesOutOverTwoSecondsThenLeavesTheLevel) {
  auto cover = std::make_shared<Cover>(level->field, CoverKind::HelipadCover, 1);
  level->addChild(cover);
  cover->remove();
  // The second call must neither report again nor disturb the fade; the single entry in props
  // shows the first part.
  cover->remove();  // once
  EXPECT_EQ(props, std::vector<std::string>{"remove HelipadCover_1"});
  // Back-in: it holds (even swells a little) at first and goes fast at the end.
  hp.advance(1000);
  EXPECT_EQ(cover->parent(), level.get());
  EXPECT_GT(cover->alpha, 0.9);
  // Now 1800 ms into the fade. The last step below brings it to 2100 ms, just past the end, when
  // the cover must have left its parent.
  hp.advance(800);
  EXPECT_LT(cover->alpha, 0.6);
  hp.advance(300);
  EXPECT_EQ(cover->parent(), nullptr);
}

TEST_F(FieldPropsTest, TheSnowGroundFadesInAboveTheBackgroundAndOutOverTenSeconds) {
  auto ground = std::make_shared<SnowOverlay>(level->field, 1);
  ground->show();
  EXPECT_EQ(level->getChildIndex(ground.get()), level->getChildIndex(level->field.bg.get()) + 1);
  EXPECT_FALSE(ground->mouseEnabled);
  EXPECT_NEAR(ground->alpha, 0.1, 1e-9);
  // 100 ms more than the fade takes, so the end value is surely reached.
  hp.advance(10100);
  EXPECT_DOUBLE_EQ(ground->alpha, 1);
  ground->remove();
  EXPECT_DOUBLE_EQ(ground->alpha, 1);
  // At 9000 ms the ground must still be in the level; the 1100 ms after that pass the ten-second
  // mark.
  hp.advance(9000);
  EXPECT_EQ(ground->parent(), level.get());
  hp.advance(1100);
  EXPECT_EQ(ground->parent(), nullptr);
  EXPECT_EQ(props, (std::vector<std::string>{"add SnowOverlay1", "remove SnowOverlay1"}));
}

// offsets[i] is the value after i + 1 frames: index 42 is frame 43, and 43 times 5 is 215. The
// next frame gives 0, not 220. Frame 46 ends at 10, so two more frames while paused make 20.
TEST_F(FieldPropsTest, TheSnowWindowStepsFivePixelsAFrameAndWrapsAfter215) {
  SnowFall snow(level->field, 1, 700);
  snow.createSnow();
  std::vector<int> offsets;
  for (int i = 0; i < 46; ++i) {
    hp.runFrames(1);
    offsets.push_back(snow.snowPositionCounter);
  }
  EXPECT_EQ(offsets.front(), 5);
  EXPECT_EQ(offsets[42], 215);
  EXPECT_EQ(offsets[43], 0);
  EXPECT_EQ(offsets[44], 5);
  // It falls on while the shift is paused.
  level->pause();
  hp.runFrames(2);
  EXPECT_EQ(snow.snowPositionCounter, 20);
}

TEST_F(FieldPropsTest, TheSnowCanvasCoversTheFieldAndItsWindowHeightIsTheAirports) {
  for (int height : {700, 768}) {
    SnowFall snow(level->field, height == 700 ? 1 : 6, height);
    snow.createSnow();
    ASSERT_TRUE(snow.canvas);
    // Kept apart because removeSnow clears snow.canvas, while the checks after it still need the
    // canvas that stays in the level.
    auto canvas = snow.canvas;
    EXPECT_EQ(level->getChildAt(level->numChildren() - 1), canvas);
    EXPECT_FALSE(canvas->mouseEnabled);
    EXPECT_EQ(canvas->width(), 1024);
    EXPECT_EQ(canvas->height(), 768);
    hp.runFrames(1);
    if (!snow.sheet) GTEST_SKIP() << "the snow sheet is not drawn in this build";
    EXPECT_TRUE(drawnIn(*canvas, 0, 700)) << height;
    // Rows 700 to 767 lie below the shorter window, so they must stay empty for height 700 and
    // hold snow for 768.
    EXPECT_EQ(drawnIn(*canvas, 700, 768), height == 768) << height;
    snow.removeSnow();
    EXPECT_FALSE(snow.snowing());
    EXPECT_EQ(canvas->parent(), level.get());  // stays, empty
    EXPECT_FALSE(drawnIn(*canvas, 0, 768));
    EXPECT_FALSE(snow.canvas);
  }
}

// Three frames bring the offset to 15. It stands still for the three frames without snow, and the
// first frame of the second episode makes it 20, so starting again must not reset it.
TEST_F(FieldPropsTest, EachEpisodeMakesItsOwnGroundAndCanvasAndTheOffsetCarriesOn) {
  SnowFall snow(level->field, 1, 700);
  snow.createSnow();
  auto firstGround = snow.snowOverlay1;
  auto firstCanvas = snow.canvas;
  hp.runFrames(3);
  snow.createSnow();  // while it snows: nothing
  EXPECT_EQ(snow.canvas, firstCanvas);
  snow.removeSnow();
  hp.runFrames(3);
  EXPECT_EQ(snow.snowPositionCounter, 15);
  snow.createSnow();
  EXPECT_NE(snow.snowOverlay1, firstGround);
  EXPECT_NE(snow.canvas, firstCanvas);
  hp.runFrames(1);
  EXPECT_EQ(snow.snowPositionCounter, 20);
}

// Closing stops the snow although the SnowFall object is still alive here and removeSnow was not
// called. A pause, by contrast, lets it fall on.
TEST_F(FieldPropsTest, TheSnowEndsWithTheLevel) {
  SnowFall snow(level->field, 1, 700);
  snow.createSnow();
  hp.runFrames(2);
  level->close("showProfile");
  const int at = snow.snowPositionCounter;
  hp.runFrames(5);
  EXPECT_EQ(snow.snowPositionCounter, at);
}

}  // namespace

// Airport 3's hurricane: the rain and cloud canvases, the cloud drift and re-entry, and the
// flood picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "flightPlans/airport3/Hurricane.h"
#include "game/levels/LevelFixture.h"

using namespace level_test;
using airport3::Hurricane;

namespace {

class HurricaneTest : public LevelFixture {
 protected:
  HurricaneTest() {
    level = startLevel();
    hurricane = std::make_unique<Hurricane>(level->field);
  }
  // Looks at the alpha byte alone, the top eight bits, so a pixel such as 0x00FF0000 counts as
  // clear whatever colour it still carries.
  static bool transparent(const platform::Canvas& c) {
    for (uint32_t px : c.image().pixels)
      if (px >> 24) return false;
    return true;
  }

  // Declared before the hurricane so that it is destroyed after it: the hurricane was built on
  // this level's field.
  std::shared_ptr<ProbeLevel> level;
  std::unique_ptr<Hurricane> hurricane;
};

}  // namespace

TEST_F(HurricaneTest, TheRainPutsTwoFieldCanvasesOnTopAndScattersFifteenClouds) {
  auto underBefore = level->hitTest(512, 300);
  hurricane->createRain();
  const size_t n = level->numChildren();
  ASSERT_TRUE(hurricane->rainSheetCanvas && hurricane->cloudCanvas);
  EXPECT_EQ(level->getChildAt(n - 2), hurricane->rainSheetCanvas);
  EXPECT_EQ(level->getChildAt(n - 1), hurricane->cloudCanvas);
  for (const auto& c : {hurricane->rainSheetCanvas, hurricane->cloudCanvas}) {
    EXPECT_EQ(c->width(), 1024);
    EXPECT_EQ(c->height(), 768);
    EXPECT_EQ(c->x, 0);
    EXPECT_EQ(c->y, 0);
    EXPECT_TRUE(transparent(*c));
  }
  EXPECT_TRUE(hurricane->cloudsShowing());
  for (int i = 0; i < Hurricane::clouds; ++i) {
    double x = hurricane->xPosArray[i], y = hurricane->yPosArray[i];
    EXPECT_EQ(x, std::floor(x)) << i;
    EXPECT_EQ(y, std::floor(y)) << i;
    EXPECT_TRUE(x >= -300 && x <= 1024) << i << ": " << x;
    EXPECT_TRUE(y >= -150 && y <= 600) << i << ": " << y;
  }
  // Presses on the field go through both canvases.
  hp.runFrames(3);
  EXPECT_EQ(level->hitTest(512, 300), underBefore);
  EXPECT_EQ(level->hitTest(512, 300), level->field.bg.get());
}

TEST_F(HurricaneTest, TheRainWindowStepsThroughElevenOffsetsEveryFrameEvenWhilePaused) {
  hurricane->createRain();
  level->pause();
  std::vector<int> seen;
  for (int i = 0; i < 13; ++i) {
    hp.runFrames(1);
    seen.push_back(hurricane->rainPositionCounter);
  }
  // The counter grows by 20 a frame and goes from 200 back to 0, which gives eleven values;
  // thirteen frames show the wrap and two steps after it.
  EXPECT_EQ(seen, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 0, 20, 40}));
}

TEST_F(HurricaneTest, TheRainCanvasShowsTheSheetsWindowAndLeavesTheBottomRowsClear) {
  hurricane->createRain();
  ASSERT_TRUE(hurricane->rainSheet) << "the rain sheet of the built art";
  const platform::Image& sheet = *hurricane->rainSheet;
  // The canvas shows 1024 columns and the largest offset is 200, so the sheet needs 1224 columns
  // for the window to stay inside it.
  ASSERT_GE(sheet.width, 1224);
  ASSERT_GE(sheet.height, 700);
  for (int frame = 0; frame < 3; ++frame) {
    hp.runFrames(1);
    const platform::Image& shown = hurricane->rainSheetCanvas->image();
    const int offset = hurricane->rainPositionCounter;
    // Steps of 7 and 13 sample the picture. Row 693 is the last one sampled from the sheet and row
    // 700 the first that must be clear, so the edge itself is tested.
    for (int y = 0; y < 768; y += 7)
      for (int x = 0; x < 1024; x += 13) {
        uint32_t expected = y < 700 ? sheet.at(x + offset, y) : 0u;
        ASSERT_EQ(shown.at(x, y), expected) << x << "," << y << " offset " << offset;
      }
  }
}

TEST_F(HurricaneTest, CloudsDriftHalfAPixelAFrameAndReEnterOnTheRight) {
  hurricane->createRain();
  auto& xs = hurricane->xPosArray;
  auto& ys = hurricane->yPosArray;
  xs[0] = -599;  // -599.5, then -600 (not yet below), then below: back at 1024
  xs[1] = 100;
  const double y0 = ys[0];
  hp.runFrames(2);
  EXPECT_EQ(xs[0], -600);
  EXPECT_EQ(ys[0], y0);
  EXPECT_EQ(xs[1], 99);
  hp.runFrames(1);
  // Re-entry puts the cloud at exactly 1024, with no half pixel taken off in that frame, and draws
  // a new whole-numbered height; until then the height is constant.
  EXPECT_EQ(xs[0], 1024);
  EXPECT_TRUE(ys[0] >= -150 && ys[0] <= 600 && ys[0] == std::floor(ys[0])) << ys[0];
  EXPECT_EQ(xs[1], 98.5);
  // A cloud on the field shows, blended, where its window was drawn.
  xs[2] = 212;
  ys[2] = 184;
  hp.runFrames(1);
  const platform::Image& clouds = hurricane->cloudCanvas->image();
  EXPECT_NE(clouds.at(212 + 300, 184 + 200) >> 24, 0u);
}

TEST_F(HurricaneTest, TheCloudsMoveAsOnePictureEachWithinAPixelOfItsOwnPlace) {
  hurricane->createRain();
  ASSERT_TRUE(hurricane->cloud && !hurricane->cloud->pixels.empty()) << "the cloud picture of the built art";
  const platform::Image& cloud = *hurricane->cloud;
  // How far apart two pixels look: the largest difference of their channels weighted by
  // their alpha (the colour of a nearly clear pixel hardly shows).
  auto apart = [](uint32_t p, uint32_t q) {
    // Two pixels of alpha 10 with red 200 and 100 are only (2000 - 1000) / 255 = 3 apart, although
    // the raw values differ by 100.
    const int pa = int(p >> 24), qa = int(q >> 24);
    int d = std::abs(pa - qa);
    for (int shift = 0; shift < 24; shift += 8)
      d = std::max(d, std::abs(int(p >> shift & 0xFF) * pa - int(q >> shift & 0xFF) * qa) / 255);
    return d;
  };
  // The most the cloud changes from one pixel to the next: what drawing it a pixel aside
  // may change.
  int step = 0;
  // Neighbours are compared along rows only, because the clouds drift sideways.
  for (int y = 0; y < cloud.height; ++y)
    for (int x = 1; x < cloud.width; ++x) step = std::max(step, apart(cloud.at(x, y), cloud.at(x - 1, y)));
  int largest = 0;
  long exact = 0, all = 0;
  for (int frame = 1; frame <= 1200; ++frame) {  // about 40 clouds re-enter
    hp.runFrames(1);
    if (frame % 50) continue;
    // The clouds composed afresh, each where its own position rounds to.
    platform::Canvas fresh(Hurricane::fieldWidth, Hurricane::fieldHeight);
    // The order of the array is kept, since blending overlapping clouds in another order gives
    // other colours.
    for (int i = 0; i < Hurricane::clouds; ++i)
      fresh.copyPixels(cloud, {0, 0, Hurricane::cloudWidth, Hurricane::cloudHeight},
                       {hurricane->xPosArray[i], hurricane->yPosArray[i]}, true);
    const platform::Image& shown = hurricane->cloudCanvas->image();
    for (size_t p = 0; p < shown.pixels.size(); ++p) {
      const int d = apart(shown.pixels[p], fresh.image().pixels[p]);
      largest = std::max(largest, d);
      exact += d == 0;
      ++all;
    }
  }
  EXPECT_LE(largest, 2 * step) << "a cloud drawn more than a pixel from its place";
  // 24 comparisons of 786432 pixels make 18874368, so at least 16986932 must match.
  EXPECT_GT(exact, all * 9 / 10) << "most of the sky is exactly as composed afresh";
}

// A storm after one that ended starts with its own clouds only: its first frame shows them
// exactly as composed afresh, nothing of the sky before.
TEST_F(HurricaneTest, ALaterStormShowsOnlyItsOwnClouds) {
  hurricane->createRain();
  hp.runFrames(30);
  hurricane->removeRain();
  hurricane->createRain();
  hp.runFrames(1);
  ASSERT_TRUE(hurricane->cloud && !hurricane->cloud->pixels.empty());
  // The positions are read after the frame, so the new storm's first drift is already in them.
  platform::Canvas fresh(Hurricane::fieldWidth, Hurricane::fieldHeight);
  for (int i = 0; i < Hurricane::clouds; ++i)
    fresh.copyPixels(*hurricane->cloud, {0, 0, Hurricane::cloudWidth, Hurricane::cloudHeight},
                     {hurricane->xPosArray[i], hurricane->yPosArray[i]}, true);
  EXPECT_TRUE(hurricane->cloudCanvas->image().pixels == fresh.image().pixels);
}

TEST_F(HurricaneTest, TheRainEndsWithEmptyCanvasesThatStayOnTheLevel) {
  hurricane->createRain();
  hp.runFrames(5);
  // Own references are kept because removeRain drops the hurricane's, while the canvases
  // themselves stay on the level.
  auto rain = hurricane->rainSheetCanvas;
  auto clouds = hurricane->cloudCanvas;
  hurricane->removeRain();
  EXPECT_FALSE(hurricane->cloudsShowing());
  EXPECT_FALSE(hurricane->rainSheet);
  EXPECT_FALSE(hurricane->rainSheetCanvas);
  EXPECT_EQ(rain->parent(), level.get());
  EXPECT_EQ(clouds->parent(), level.get());
  EXPECT_TRUE(transparent(*rain));
  EXPECT_TRUE(transparent(*clouds));
  const int counter = hurricane->rainPositionCounter;
  const double x = hurricane->xPosArray[3];
  hp.runFrames(5);
  EXPECT_EQ(hurricane->rainPositionCounter, counter);
  EXPECT_EQ(hurricane->xPosArray[3], x);
  EXPECT_TRUE(transparent(*rain));
}

TEST_F(HurricaneTest, TheStormEndsWithTheLevel) {
  hurricane->createRain();
  hp.runFrames(2);
  // The hurricane gets no call of its own here: closing the level must be enough to stop its frame
  // work.
  level->close("showProfile");
  const int counter = hurricane->rainPositionCounter;
  hp.runFrames(5);
  EXPECT_EQ(hurricane->rainPositionCounter, counter);
  hurricane->createRain();  // a closed level starts no storm
  hp.runFrames(2);
  EXPECT_EQ(hurricane->rainPositionCounter, counter);
}

TEST_F(HurricaneTest, TheFloodLiesJustAboveTheBackgroundAndLetsPressesThrough) {
  // With the cover at index 1 first, the flood can reach that place only by pushing the cover up
  // to 2.
  auto cover = std::make_shared<platform::Sprite>();
  level->addChildAt(cover, 1);
  hurricane->add_flood();
  ASSERT_TRUE(hurricane->floodOverlay);
  EXPECT_EQ(level->getChildAt(1), hurricane->floodOverlay);
  EXPECT_EQ(level->getChildAt(2), cover);
  EXPECT_EQ(hurricane->floodOverlay->x, 0);
  EXPECT_EQ(hurricane->floodOverlay->y, 0);
  EXPECT_EQ(level->hitTest(512, 300), level->field.bg.get());
  hurricane->add_flood();  // one flood at a time
  int floods = 0;
  // Counted by name, because the pointer would show one flood even if the level held two.
  for (const auto& c : level->children()) floods += c->name == "floodOverlay";
  EXPECT_EQ(floods, 1);
  auto flood = hurricane->floodOverlay;
  hurricane->remove_flood();
  EXPECT_EQ(flood->parent(), nullptr);
  EXPECT_FALSE(hurricane->floodOverlay);
}

// Resizing with linear filtering gives, to the bit, what the software renderer's own stretch
// gives: sizes up and down, uneven, a window of a picture, the smallest source, and rows
// made a few at a time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <random>

#include "platform/image/Resample.h"

using namespace platform;

namespace {

struct Case {
  int srcW, srcH;
  int x, y, w, h;  // the window resized
  int toW, toH;
};

class ResampleTest : public testing::TestWithParam<Case> {};

TEST_P(ResampleTest, GivesTheStretchSdlGives) {
  const Case c = GetParam();
  Image picture;
  picture.width = c.srcW;
  picture.height = c.srcH;
  std::mt19937 random(static_cast<unsigned>(c.srcW * 131 + c.toW * 7 + c.toH));
  for (int i = 0; i < c.srcW * c.srcH; ++i) picture.pixels.push_back(static_cast<uint32_t>(random()));
  std::shared_ptr<const Image> mine = Resample::window(picture, c.x, c.y, c.w, c.h, c.toW, c.toH);
  ASSERT_NE(mine, nullptr);
  ASSERT_EQ(mine->width, c.toW);
  ASSERT_EQ(mine->height, c.toH);

  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), c.srcW, c.srcH, 32,
                                                         c.srcW * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, c.toW, c.toH, 32, SDL_PIXELFORMAT_ARGB8888);
  const SDL_Rect window{c.x, c.y, c.w, c.h};
  ASSERT_EQ(SDL_SoftStretchLinear(from, &window, sdl, nullptr), 0) << SDL_GetError();
  int differing = 0;
  for (int y = 0; y < c.toH; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sdl->pixels) + y * sdl->pitch);
    for (int x = 0; x < c.toW; ++x)
      if (mine->at(x, y) != row[x] && ++differing <= 3)
        ADD_FAILURE() << "at " << x << "," << y << std::hex << ": " << mine->at(x, y) << ", SDL " << row[x];
  }
  EXPECT_EQ(differing, 0);

  // The same rows made a few at a time.
  std::vector<uint32_t> rows(static_cast<size_t>(c.toW) * c.toH);
  const uint32_t* start = picture.pixels.data() + static_cast<size_t>(c.y) * c.srcW + c.x;
  for (int first = 0; first < c.toH; first += 7)
    Resample::linear(start, c.srcW, c.w, c.h, rows.data() + static_cast<size_t>(first) * c.toW, c.toW, c.toW,
                     c.toH, first, std::min(7, c.toH - first));
  EXPECT_TRUE(rows == mine->pixels);
  SDL_FreeSurface(sdl);
  SDL_FreeSurface(from);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResampleTest,
                         testing::Values(Case{512, 384, 0, 0, 512, 384, 1024,
                                              768},  // an overlay at half scale
                                         Case{300, 300, 0, 0, 300, 300, 150, 150},  // art at twice the scale
                                         Case{97, 61, 0, 0, 97, 61, 250, 33},       // up across, down down
                                         Case{200, 120, 13, 7, 101, 77, 333, 40},   // a window
                                         Case{2, 2, 0, 0, 2, 2, 9, 5},              // the smallest source
                                         Case{640, 2, 0, 0, 640, 2, 3, 1}));

TEST(Resample, AWindowOutsideThePictureGivesNothing) {
  Image picture;
  picture.width = 10;
  picture.height = 10;
  picture.pixels.assign(100, 0xFF00FF00u);
  EXPECT_EQ(Resample::window(picture, 5, 0, 6, 10, 20, 20), nullptr);
  EXPECT_EQ(Resample::window(picture, 0, 0, 1, 10, 20, 20), nullptr);  // too narrow to weigh
  EXPECT_EQ(Resample::window(picture, 0, 0, 10, 10, 0, 20), nullptr);
  EXPECT_NE(Resample::window(picture, 0, 0, 10, 10, 20, 20), nullptr);
}

}  // namespace

/*
 * Checks that fitWindow shrinks a 1024 x 768 design to fit the screen without changing its 4:3
 * shape, never enlarges it, and keeps the design size when either screen side is zero or negative.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlApp.h"

using platform::sdl::fitWindow;

namespace {

struct FitCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters and digits.
  const char* name;
  int screenWidth, screenHeight;
  int width, height;  // the window that is opened
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, OpensTheLargestWindowOfTheDesignShapeThatTheScreenHolds) {
  const FitCase& c = GetParam();
  auto size = fitWindow(1024, 768, c.screenWidth, c.screenHeight);
  EXPECT_EQ(size.width, c.width);
  EXPECT_EQ(size.height, c.height);
}

// The tighter side sets the scale: 1280 x 720 gives min(1280/1024, 720/768) = 0.9375, hence 960 x
// 720.
INSTANTIATE_TEST_SUITE_P(Screens, WindowFit,
                         ::testing::Values(FitCase{"Larger", 1920, 1080, 1024, 768},
                                           FitCase{"Exact", 1024, 768, 1024, 768},
                                           FitCase{"SmallerBothWays", 800, 600, 800, 600},
                                           FitCase{"ShorterOnly", 1280, 720, 960, 720},
                                           FitCase{"NarrowerOnly", 640, 1000, 640, 480},
                                           FitCase{"UnknownWidth", 0, 600, 1024, 768},
                                           FitCase{"UnknownHeight", 800, -1, 1024, 768}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           return std::string(info.param.name);
                         });

// Scaling by 1/1024 makes the height 0.75, which must still come out as 1.
TEST(WindowFitSmall, NeverOpensAnEmptyWindow) {
  auto size = fitWindow(1024, 768, 1, 1);
  EXPECT_EQ(size.width, 1);
  EXPECT_EQ(size.height, 1);
}

}  // namespace

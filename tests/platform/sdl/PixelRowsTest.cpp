// The software renderer's own copies and blends: every colour byte as SDL's blitters make it.
#include "platform/sdl/PixelRows.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

using platform::sdl::PixelRows;

namespace {

// One row of the table below. A fade of 255 sends the case through blend, any other value through
// blendFaded.
struct Case {
  const char* what;
  uint32_t format;
  uint8_t fade;  // 255: not faded
  int width;     // odd widths leave pixels past the last whole register
};

// googletest finds this by argument type and prints the name in a failure message, instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

// Pixels with every alpha, the clear and the opaque ones many times among them.
std::vector<uint32_t> pixels(size_t n, unsigned seed) {
  // A fixed seed gives the same pixels on each run, so a reported mismatch can be reproduced.
  std::mt19937 random(seed);
  std::vector<uint32_t> out(n);
  for (size_t i = 0; i < n; ++i) {
    uint32_t p = random();
    if (i % 5 == 0) p &= 0x00FFFFFFu;
    // Runs after the clearing step, so where both apply (i = 0, 35, 70) the pixel ends up opaque.
    if (i % 7 == 0) p |= 0xFF000000u;
    out[i] = p;
  }
  return out;
}

class PixelRowsMatchSdl : public testing::TestWithParam<Case> {};

// SDL draws the source over the background once; PixelRows then does the same blend with three
// register choices, and the colour bytes are compared pixel by pixel.
TEST_P(PixelRowsMatchSdl, ColoursEqualWhatSdlBlends) {
  const Case& c = GetParam();
  const int rows = 37;
  const std::vector<uint32_t> src = pixels(static_cast<size_t>(c.width) * rows, 1);
  std::vector<uint32_t> under = pixels(static_cast<size_t>(c.width) * rows, 2);
  for (uint32_t& p : under) p |= 0xFF000000u;  // a window's pixels are opaque

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.width, rows, 32, c.format);
  ASSERT_NE(target, nullptr);
  // Copied row by row because the surface's pitch is in bytes and may exceed width * 4, while
  // `under` is packed.
  for (int y = 0; y < rows; ++y)
    std::memcpy(static_cast<uint8_t*>(target->pixels) + y * target->pitch,
                &under[static_cast<size_t>(y) * c.width], static_cast<size_t>(c.width) * 4);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, c.width, rows);
  SDL_UpdateTexture(t, nullptr, src.data(), c.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // An alpha mod of 255 leaves the source alpha as it is, so the unfaded cases can share this
  // path.
  SDL_SetTextureAlphaMod(t, c.fade);
  SDL_RenderCopy(r, t, nullptr, nullptr);
  // The renderer may queue the copy; without the flush, target->pixels could still hold the bare
  // background when it is read below.
  SDL_RenderFlush(r);

  for (const auto use :
       {PixelRows::Registers::widest, PixelRows::Registers::sse2, PixelRows::Registers::single}) {
    // The blend writes in place, so each register choice starts from a fresh copy of the
    // background.
    std::vector<uint32_t> ours = under;
    if (c.fade == 255)
      PixelRows::blend(src.data(), c.width, ours.data(), c.width, c.width, rows, use);
    else
      PixelRows::blendFaded(src.data(), c.width, ours.data(), c.width, c.width, rows, c.fade, use);
    int wrong = 0;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < c.width; ++x) {
        const uint32_t sdl = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) +
                                                               y * target->pitch)[x];
        const size_t i = static_cast<size_t>(y) * c.width + x;
        // The top byte is masked off, as RGB888 has no alpha to compare. The && counts a pixel
        // only when it differs; the first five are printed, while the count runs on for the check
        // below.
        if ((sdl & 0xFFFFFFu) != (ours[i] & 0xFFFFFFu) && ++wrong <= 5)
          ADD_FAILURE() << std::hex << "registers " << static_cast<int>(use) << ": src " << src[i] << " over "
                        << under[i] << ": SDL " << sdl << ", ours " << ours[i];
      }
    EXPECT_EQ(wrong, 0) << "registers " << static_cast<int>(use);
  }
  // The texture goes before its renderer, which would free it too, and the surface goes last
  // because the renderer draws into it.
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(Blends, PixelRowsMatchSdl,
                         testing::Values(Case{"window_blend", SDL_PIXELFORMAT_RGB888, 255, 1024},
                                         Case{"window_blend_ragged", SDL_PIXELFORMAT_RGB888, 255, 29},
                                         Case{"window_faded", SDL_PIXELFORMAT_RGB888, 46, 1024},
                                         Case{"window_faded_ragged", SDL_PIXELFORMAT_RGB888, 254, 13},
                                         Case{"window_barely_there", SDL_PIXELFORMAT_RGB888, 1, 64},
                                         Case{"surface_blend", SDL_PIXELFORMAT_ARGB8888, 255, 515},
                                         Case{"surface_faded", SDL_PIXELFORMAT_ARGB8888, 128, 515}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.what);
                         });

TEST(PixelRows, FadedBlendDividesBy255Exactly) {
  // Every alpha and colour byte against the arithmetic written out with real divisions.
  for (const uint32_t fade : {1u, 46u, 128u, 200u, 254u})
    for (uint32_t a = 0; a < 256; ++a)
      for (uint32_t s = 0; s < 256; s += 3)
        for (const uint32_t d : {0u, 1u, 77u, 254u, 255u}) {
          // Each division truncates by itself. With a = 128, fade = 128, s = 255, d = 77: faded is
          // 16384 / 255 = 64, and the result is 64 + 191 * 77 / 255 = 64 + 57 = 121.
          const uint32_t faded = a * fade / 255;
          const uint32_t expected = s * faded / 255 + (255 - faded) * d / 255;
          const uint32_t got =
              PixelRows::blendPixelFaded(a << 24 | s, 0xFF000000u | d, static_cast<uint8_t>(fade));
          // s and d sit in the lowest byte, so that is the one compared. ASSERT ends the test at
          // the first mismatch instead of printing thousands.
          ASSERT_EQ(got & 0xFF, expected) << "a " << a << " s " << s << " d " << d << " fade " << fade;
        }
}

TEST(PixelRows, ClearPixelsKeepWhatIsUnderAndOpaqueOnesReplaceIt) {
  // Some clear pixels carry colour, such as 0x00FFFFFF, which must not leak into the result. Nine
  // pixels leave the last one past any whole group of two, four or eight.
  std::vector<uint32_t> src = {0x00FFFFFFu, 0xFF123456u, 0x00000000u, 0xFFFFFFFFu, 0x80FFFFFFu,
                               0x00ABCDEFu, 0xFF000000u, 0x00FFFFFFu, 0x00FFFFFFu};
  std::vector<uint32_t> dst(src.size(), 0xFF404040u);
  PixelRows::blend(src.data(), 0, dst.data(), 0, static_cast<int>(src.size()), 1);
  EXPECT_EQ(dst[0], 0xFF404040u);
  EXPECT_EQ(dst[1], 0xFF123456u);
  EXPECT_EQ(dst[2], 0xFF404040u);
  EXPECT_EQ(dst[3], 0xFFFFFFFFu);
  EXPECT_EQ(dst[4] & 0xFFFFFF, 0x9E9E9Eu);  // (255 * 128 >> 8) + (64 * 127 >> 8) = 127 + 31
  EXPECT_EQ(dst[6], 0xFF000000u);
  EXPECT_EQ(dst[8], 0xFF404040u);
}

}  // namespace

TEST(PixelRows, OpaqueOnlyWhenEveryPixelHasFullAlpha) {
  // Lengths around the block of 64, with one pixel not quite opaque anywhere in them.
  for (size_t count : {0u, 1u, 63u, 64u, 65u, 200u}) {
    std::vector<uint32_t> pixels(count, 0xFF123456u);
    // With a count of 0 this pins down that an empty run counts as opaque.
    EXPECT_TRUE(PixelRows::opaque(pixels.data(), count)) << count;
    // Short runs try each position; the run of 200 steps by 37 and tries 0, 37, 74, 111, 148 and
    // 185.
    for (size_t at = 0; at<count; at += count> 100 ? 37 : 1) {
      pixels[at] = 0xFE123456u;
      EXPECT_FALSE(PixelRows::opaque(pixels.data(), count)) << count << " at " << at;
      // Restored so that the next round again has a single pixel short of full alpha.
      pixels[at] = 0xFF123456u;
    }
  }
}

/*
 * Resizes 32-bit pictures with integer arithmetic only. axis() works out the sampling positions
 * for one direction, linear() uses one such result for columns and one for rows to blend four
 * source pixels into each target pixel, and window() checks a rectangle, allocates the copy and
 * runs linear() over it.
 */
#include "platform/image/Resample.h"

#include <cstddef>

namespace platform {

namespace {

// Where along one axis each target pixel samples: a 16.16 position that starts half a step
// in and moves a step a pixel; the pixels before the first source one (leftPad) and past the
// last pair (rightPad) take the edge.
struct Axis {
  int64_t start = 0;
  int step = 0;
  int leftPad = 0, rightPad = 0;
};

Axis axis(int from, int to) {
  Axis a;
  a.step = static_cast<int>((static_cast<uint32_t>(from) << 16) / static_cast<uint32_t>(to));
  // Half a step less half a pixel, which lines up pixel centres. From 4 to 8 pixels the step is
  // 32768 (0.5) and the start -16384 (-0.25), giving one pixel of padding on each side.
  a.start = ((static_cast<int64_t>(a.step) * 32768 + 0x8000) >> 16) - 32768;
  int64_t at = a.start;
  for (int i = 0; i < to; ++i, at += a.step) {
    if (at < 0)
      ++a.leftPad;
    else if ((at >> 16) > from - 2)
      ++a.rightPad;
  }
  return a;
}

}  // namespace

void Resample::linear(const uint32_t* from, int srcPitch, int srcW, int srcH, uint32_t* to, int dstPitch,
                      int dstW, int dstH, int firstRow, int rows) {
  const Axis ax = axis(srcW, dstW), ay = axis(srcH, dstH);
  for (int i = firstRow; i < firstRow + rows; ++i) {
    const bool edge = i < ay.leftPad || i > dstH - 1 - ay.rightPad;
    const int64_t y = ay.start + static_cast<int64_t>(ay.step) * i;
    const int row = edge ? (i < ay.leftPad ? 0 : srcH - 1) : static_cast<int>(y >> 16);
    // The top 7 fraction bits: a position of 0.25 gives below 32 and above 96. Edge rows take one
    // row whole, and r1 stays on it so that nothing past the last row is read.
    const uint32_t below = edge ? 0 : static_cast<uint32_t>((y >> 9) & 127), above = 128 - below;
    const uint32_t* r0 = from + static_cast<size_t>(row) * srcPitch;
    const uint32_t* r1 = edge ? r0 : r0 + srcPitch;
    // Positions come from the full-height index, so bands made separately join without a seam.
    uint32_t* out = to + static_cast<size_t>(i - firstRow) * dstPitch;
    for (int x = 0; x < dstW; ++x) {
      int col = 0;
      uint32_t right = 0;
      if (x >= dstW - ax.rightPad) {
        // Full weight on the second of the last two columns takes the edge pixel while col + 1
        // stays inside the row.
        col = srcW - 2;
        right = 128;
      } else if (x >= ax.leftPad) {
        const int64_t at = ax.start + static_cast<int64_t>(ax.step) * x;
        col = static_cast<int>(at >> 16);
        right = static_cast<uint32_t>((at >> 9) & 127);
      }
      const uint32_t p00 = r0[col], p01 = r0[col + 1], p10 = r1[col], p11 = r1[col + 1];
      uint32_t pixel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v0 = (p00 >> shift & 255) * above + (p10 >> shift & 255) * below;
        const uint32_t v1 = (p01 >> shift & 255) * above + (p11 >> shift & 255) * below;
        // Both weight pairs add up to 128, so the sum is scaled by 16384, which the shift by 14
        // removes; 255 stays 255.
        pixel |= ((v0 * (128 - right) + v1 * right) >> 14) << shift;
      }
      out[x] = pixel;
    }
  }
}

std::shared_ptr<const Image> Resample::window(const Image& picture, int x, int y, int w, int h, int toW,
                                              int toH) {
  if (w < 2 || h < 2 || toW < 1 || toH < 1 || x < 0 || y < 0 || x + w > picture.width ||
      y + h > picture.height || picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height)
    return nullptr;
  auto out = std::make_shared<Image>();
  out->width = toW;
  out->height = toH;
  out->pixels.resize(static_cast<size_t>(toW) * toH);
  // The pitch remains the whole picture's width, while w and h make the edges clamp to the window,
  // so pixels outside it do not bleed in.
  linear(picture.pixels.data() + static_cast<size_t>(y) * picture.width + x, picture.width, w, h,
         out->pixels.data(), toW, toW, toH, 0, toH);
  return out;
}

}  // namespace platform

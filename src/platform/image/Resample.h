#pragma once
// Pictures resized with linear filtering, to the bit as the software renderer stretches them
// (its blitter's fixed-point steps: 16 fraction bits for the position, 7 for the weights,
// the two rows weighed first and their sum kept whole until the columns are weighed), so
// a copy made here ahead of time is the copy the renderer would make when first drawing.
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"

namespace platform {

struct Resample {
  // The rows [firstRow, firstRow + rows) of `from` (srcW x srcH pixels, rows `srcPitch` apart)
  // resized to dstW x dstH, into `to` (rows `dstPitch` apart, the first of them firstRow's).
  // The source is at least 2 x 2 pixels.
  static void linear(const uint32_t* from, int srcPitch, int srcW, int srcH, uint32_t* to, int dstPitch,
                     int dstW, int dstH, int firstRow, int rows);
  // The window (x, y, w, h) of `picture` resized to toW x toH; nullptr when the window is not
  // inside the picture or either size is too small.
  static std::shared_ptr<const Image> window(const Image& picture, int x, int y, int w, int h, int toW,
                                             int toH);
};

}  // namespace platform

/*
 * Compares two pictures pixel by pixel, draws where they differ, and cuts and stores pictures for
 * the golden checks. Both the count and the drawing measure a pixel by its largest channel
 * difference and use the same tolerance, so the marks agree with the numbers for pictures of one
 * size. Reading and writing go straight to PngFile.
 */
#include "GoldenPictures.h"

#include <algorithm>
#include <cstdlib>

#include "platform/image/PngFile.h"

namespace golden {

namespace {

// Walks the four bytes of the pixel, alpha included, and keeps the largest difference: 0xFF204060
// against 0xFF284058 gives 8.
int channelStep(uint32_t a, uint32_t b) {
  int step = 0;
  for (int shift = 0; shift < 32; shift += 8)
    step = std::max(step,
                    std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return step;
}

}  // namespace

Comparison compare(const platform::Image& actual, const platform::Image& reference, int channelTolerance) {
  Comparison c;
  c.total = static_cast<long long>(actual.width) * actual.height;
  c.sameSize = actual.width == reference.width && actual.height == reference.height &&
               actual.pixels.size() == reference.pixels.size();
  // Counts stay 0 here, so a caller must look at sameSize or matches(), not at differing alone.
  if (!c.sameSize) return c;
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    const int step = channelStep(actual.pixels[i], reference.pixels[i]);
    c.largestStep = std::max(c.largestStep, step);
    // The limit itself is still within: with a tolerance of 8, a step of 8 drifts and a step of 9
    // differs.
    if (step > channelTolerance)
      ++c.differing;
    else if (step > 0)
      ++c.drifting;
  }
  return c;
}

platform::Image diffPicture(const platform::Image& actual, const platform::Image& reference,
                            int channelTolerance) {
  platform::Image out;
  out.width = actual.width;
  out.height = actual.height;
  out.pixels.resize(actual.pixels.size());
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const uint32_t a = actual.at(x, y);
      const bool inReference = x < reference.width && y < reference.height;
      const uint32_t r = inReference ? reference.at(x, y) : 0;
      // A pixel outside the reference takes the largest possible step, so it is marked at any
      // tolerance below 255.
      const int step = inReference ? channelStep(a, r) : 255;
      if (step > channelTolerance) {
        out.at(x, y) = 0xFFFF00FFu;
      } else if (step > 0) {
        out.at(x, y) = 0xFF806000u;
      } else {
        // Luma at a third of its brightness, so the marks stand out over the scene.
        const uint32_t grey = (((r >> 16) & 0xFF) * 3 + ((r >> 8) & 0xFF) * 6 + (r & 0xFF)) / 30;
        // The weights 3, 6 and 1 add up to 10, so dividing by 30 leaves a third: white comes out
        // as 85.
        out.at(x, y) = 0xFF000000u | grey << 16 | grey << 8 | grey;
      }
    }
  return out;
}

platform::Image crop(const platform::Image& image, int x, int y, int w, int h) {
  const int x0 = std::clamp(x, 0, image.width), y0 = std::clamp(y, 0, image.height);
  // The lower bound x0 keeps the width from going negative. In a picture 4 wide, x 1 and w 5 give
  // x1 = 4 and a width of 3.
  const int x1 = std::clamp(x + w, x0, image.width), y1 = std::clamp(y + h, y0, image.height);
  platform::Image out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.pixels.reserve(static_cast<size_t>(out.width) * out.height);
  for (int row = y0; row < y1; ++row)
    for (int col = x0; col < x1; ++col) out.pixels.push_back(image.at(col, row));
  return out;
}

platform::Image loadPng(const std::string& path) {
  return platform::PngFile::read(path);
}

bool savePng(const platform::Image& image, const std::string& path) {
  return platform::PngFile::write(image, path);
}

}  // namespace golden

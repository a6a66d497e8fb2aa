#include "platform/display/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

int whole(double v) {
  return static_cast<int>(std::lround(v));
}

// Source-over compositing of straight-alpha ARGB pixels.
uint32_t blendOver(uint32_t src, uint32_t dst) {
  const uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  const uint32_t da = dst >> 24;
  if (da == 0) return src;  // what the formula gives, without its divisions
  // Everything in units of 255 * 255 to keep integer precision.
  const uint32_t outA = sa * 255 + da * (255 - sa);  // alpha x 255
  if (outA == 0) return 0;
  uint32_t out = ((outA + 127) / 255) << 24;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t sc = (src >> shift) & 0xFF;
    const uint32_t dc = (dst >> shift) & 0xFF;
    const uint32_t c = (sc * sa * 255 + dc * da * (255 - sa) + outA / 2) / outA;
    out |= std::min<uint32_t>(c, 255) << shift;
  }
  return out;
}

}  // namespace

Canvas::Canvas(int width, int height) {
  image_.width = std::max(0, width);
  image_.height = std::max(0, height);
  image_.pixels.assign(static_cast<size_t>(image_.width) * image_.height, 0);
}

void Canvas::clear() {
  // Whole-canvas clears and copies run every frame for weather: plain memory operations.
  if (!image_.pixels.empty()) std::memset(image_.pixels.data(), 0, image_.pixels.size() * sizeof(uint32_t));
  ++version_;
}

void Canvas::setPixel(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
  image_.at(x, y) = argb;
  ++version_;
}

void Canvas::copyPixels(const Image& from, Rect src, Point dest, bool blend) {
  if (from.width <= 0 || from.height <= 0 ||
      from.pixels.size() < static_cast<size_t>(from.width) * from.height)
    return;
  int sx = whole(src.x), sy = whole(src.y), w = whole(src.w), h = whole(src.h);
  int dx = whole(dest.x), dy = whole(dest.y);
  // Clip the window to the source picture, then to this canvas, moving both corners.
  if (sx < 0) w += sx, dx -= sx, sx = 0;
  if (sy < 0) h += sy, dy -= sy, sy = 0;
  w = std::min(w, from.width - sx);
  h = std::min(h, from.height - sy);
  if (dx < 0) w += dx, sx -= dx, dx = 0;
  if (dy < 0) h += dy, sy -= dy, dy = 0;
  w = std::min(w, image_.width - dx);
  h = std::min(h, image_.height - dy);
  if (w <= 0 || h <= 0) return;

  // Copying a canvas onto itself: read from a copy so overlapping windows stay intact.
  Image copy;
  const Image* source = &from;
  if (&from == &image_) {
    copy = image_;
    source = &copy;
  }
  for (int row = 0; row < h; ++row) {
    const uint32_t* s = &source->pixels[static_cast<size_t>(sy + row) * source->width + sx];
    uint32_t* d = &image_.pixels[static_cast<size_t>(dy + row) * image_.width + dx];
    if (blend) {
      for (int i = 0; i < w; ++i) d[i] = blendOver(s[i], d[i]);
    } else {
      std::memcpy(d, s, static_cast<size_t>(w) * sizeof(uint32_t));
    }
  }
  ++version_;
}

}  // namespace platform

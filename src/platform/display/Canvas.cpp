#include "platform/display/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Chore.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ATC_CANVAS_AVX2 1
#endif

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
  // One division for the three channels: n * (1 / outA) is the quotient or, when the
  // quotient is whole, may fall just short of it, which the check puts right.
  const double inverse = 1.0 / outA;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t sc = (src >> shift) & 0xFF;
    const uint32_t dc = (dst >> shift) & 0xFF;
    const uint32_t n = sc * sa * 255 + dc * da * (255 - sa) + outA / 2;
    uint32_t c = static_cast<uint32_t>(n * inverse);
    if ((c + 1) * outA <= n) ++c;
    out |= std::min<uint32_t>(c, 255) << shift;
  }
  return out;
}

#if defined(ATC_CANVAS_AVX2)
// blendOver on eight pixels at once, for processors with AVX2 (asked at run time): the same
// integers, the quotient estimated in floating point and put right by its remainder.
__attribute__((target("avx2"))) void blendRowAvx2(const uint32_t* src, uint32_t* dst, int width) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i byte = _mm256_set1_epi32(0xFF);
  const __m256i full = _mm256_set1_epi32(255);
  const __m256i one = _mm256_set1_epi32(1);
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i sa = _mm256_srli_epi32(s, 24);
    const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;  // nothing of the source shows
    __m256i* at = reinterpret_cast<__m256i*>(dst + i);
    const __m256i d = _mm256_loadu_si256(at);
    const __m256i da = _mm256_srli_epi32(d, 24);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(da, zero)) == -1) {
      // Onto clear canvas pixels (a layer's first picture there): the source where it shows.
      _mm256_storeu_si256(at, _mm256_blendv_epi8(s, d, clear));
      continue;
    }
    const __m256i rest = _mm256_sub_epi32(full, sa);
    const __m256i daRest = _mm256_mullo_epi32(da, rest);
    const __m256i outA = _mm256_add_epi32(_mm256_mullo_epi32(sa, full), daRest);
    // 1 / outA to about 12 bits: each quotient is then off by one at the most, which its
    // remainder puts right.
    const __m256 inverse = _mm256_rcp_ps(_mm256_cvtepi32_ps(outA));
    const __m256i half = _mm256_srli_epi32(outA, 1);
    const __m256i saFull = _mm256_mullo_epi32(sa, full);
    // (outA + 127) / 255, exactly, without dividing.
    const __m256i a127 = _mm256_add_epi32(outA, _mm256_set1_epi32(127));
    __m256i out = _mm256_slli_epi32(
        _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(a127, one), _mm256_srli_epi32(a127, 8)), 8), 24);
    for (int shift = 0; shift <= 16; shift += 8) {
      const __m256i sc = _mm256_and_si256(_mm256_srli_epi32(s, shift), byte);
      const __m256i dc = _mm256_and_si256(_mm256_srli_epi32(d, shift), byte);
      const __m256i n = _mm256_add_epi32(
          _mm256_add_epi32(_mm256_mullo_epi32(sc, saFull), _mm256_mullo_epi32(dc, daRest)), half);
      __m256i q = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(n), inverse));
      const __m256i r = _mm256_sub_epi32(n, _mm256_mullo_epi32(q, outA));
      q = _mm256_sub_epi32(q, _mm256_and_si256(_mm256_cmpgt_epi32(zero, r), one));
      q = _mm256_add_epi32(q, _mm256_and_si256(_mm256_cmpgt_epi32(r, _mm256_sub_epi32(outA, one)), one));
      q = _mm256_min_epi32(q, full);
      out = _mm256_or_si256(out, _mm256_slli_epi32(q, shift));
    }
    // The plain cases, in blendOver's order: a clear canvas pixel, a clear source, an opaque one.
    out = _mm256_blendv_epi8(out, s, _mm256_cmpeq_epi32(da, zero));
    out = _mm256_blendv_epi8(out, d, clear);
    out = _mm256_blendv_epi8(out, s, _mm256_cmpeq_epi32(sa, full));
    _mm256_storeu_si256(at, out);
  }
  for (; i < width; ++i) dst[i] = blendOver(src[i], dst[i]);
}

bool haveAvx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}
#endif

void blendRow(const uint32_t* src, uint32_t* dst, int width) {
#if defined(ATC_CANVAS_AVX2)
  if (haveAvx2()) return blendRowAvx2(src, dst, width);
#endif
  for (int i = 0; i < width; ++i) dst[i] = blendOver(src[i], dst[i]);
}

bool wellFormed(const Image& im) {
  return im.width > 0 && im.height > 0 && im.pixels.size() >= static_cast<size_t>(im.width) * im.height;
}

Rect unite(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

const Image& Canvas::Window::source() const {
  static const Image kNone;
  if (picture) return *picture;
  return layer ? layer->image() : kNone;
}

Canvas::Canvas(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {}

Canvas::~Canvas() {
  finishPending();
}

void Canvas::finishPending() const {
  for (const auto& band : pending_) band->finish();
  pending_.clear();
}

bool Canvas::cut(Rect& src, Point& dest, int fromW, int fromH, int toW, int toH) {
  int sx = whole(src.x), sy = whole(src.y), w = whole(src.w), h = whole(src.h);
  int dx = whole(dest.x), dy = whole(dest.y);
  // Clip the window to the source picture, then to the target, moving both corners.
  if (sx < 0) w += sx, dx -= sx, sx = 0;
  if (sy < 0) h += sy, dy -= sy, sy = 0;
  w = std::min(w, fromW - sx);
  h = std::min(h, fromH - sy);
  if (dx < 0) w += dx, sx -= dx, dx = 0;
  if (dy < 0) h += dy, sy -= dy, dy = 0;
  w = std::min(w, toW - dx);
  h = std::min(h, toH - dy);
  if (w <= 0 || h <= 0) return false;
  src = Rect{double(sx), double(sy), double(w), double(h)};
  dest = Point{double(dx), double(dy)};
  return true;
}

Image& Canvas::pixels() const {
  finishPending();
  // A layer shown changed since its windows were copied: copy them again.
  if (windowsCopied_ && !windows_.empty() && copiedVersion_ != version()) windowsCopied_ = false;
  if (image_.pixels.empty() && width_ > 0 && height_ > 0) {
    image_.width = width_;
    image_.height = height_;
    image_.pixels.assign(static_cast<size_t>(width_) * height_, 0);
  } else if (!windowsCopied_ && !image_.pixels.empty()) {
    std::memset(image_.pixels.data(), 0, image_.pixels.size() * sizeof(uint32_t));
  }
  image_.width = width_;
  image_.height = height_;
  if (!windowsCopied_) {
    windowsCopied_ = true;
    copiedVersion_ = version();
    for (const Window& w : windows_) {
      const Image& from = w.source();
      if (!wellFormed(from)) continue;
      const int sx = whole(w.src.x), sy = whole(w.src.y), dx = whole(w.dest.x), dy = whole(w.dest.y);
      for (int row = 0; row < whole(w.src.h); ++row)
        std::memcpy(&image_.pixels[static_cast<size_t>(dy + row) * width_ + dx],
                    &from.pixels[static_cast<size_t>(sy + row) * from.width + sx],
                    static_cast<size_t>(whole(w.src.w)) * sizeof(uint32_t));
    }
  }
  return image_;
}

const Image& Canvas::image() const {
  return pixels();
}

void Canvas::changed(Rect area) {
  ++version_;
  changes_.push_back(Change{version_, area});
  if (changes_.size() > kChangesKept) changes_.erase(changes_.begin());
}

uint64_t Canvas::version() const {
  // With layers shown: a mix of this canvas's version and each layer's, which changes
  // whenever one of them does.
  uint64_t v = version_;
  for (const Window& w : windows_)
    if (w.layer) {
      v = (v ^ reinterpret_cast<uintptr_t>(w.layer.get())) * 1099511628211ull;
      v = (v ^ w.layer->version()) * 1099511628211ull;
    }
  return v;
}

bool Canvas::changedSince(uint64_t version, Rect& changed) const {
  changed = Rect{};
  if (version == this->version()) return true;
  if (!windows_.empty()) return false;
  if (version > version_ || changes_.empty() || changes_.front().version > version + 1) return false;
  for (const Change& c : changes_)
    if (c.version > version) changed = unite(changed, c.area);
  return true;
}

void Canvas::clear() {
  // Whole-canvas clears run every frame for weather: a plain memory operation, and none
  // while the buffer is not made yet.
  finishPending();
  windows_.clear();
  windowsCopied_ = true;
  blank_ = true;
  if (!image_.pixels.empty()) std::memset(image_.pixels.data(), 0, image_.pixels.size() * sizeof(uint32_t));
  changed(contentBounds());
}

bool Canvas::inWholePixels(Rect area, int& x0, int& y0, int& x1, int& y1) const {
  x0 = std::max(0, whole(area.x));
  y0 = std::max(0, whole(area.y));
  x1 = std::min(width_, whole(area.x) + whole(area.w));
  y1 = std::min(height_, whole(area.y) + whole(area.h));
  return x1 > x0 && y1 > y0;
}

void Canvas::clear(Rect area) {
  int x0, y0, x1, y1;
  if (!inWholePixels(area, x0, y0, x1, y1)) return;
  Image& image = pixels();
  windows_.clear();
  for (int row = y0; row < y1; ++row)
    std::memset(&image.pixels[static_cast<size_t>(row) * width_ + x0], 0,
                static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
  changed(Rect{double(x0), double(y0), double(x1 - x0), double(y1 - y0)});
}

void Canvas::setPixel(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels().at(x, y) = argb;
  windows_.clear();
  blank_ = false;
  changed(Rect{double(x), double(y), 1, 1});
}

void Canvas::copyPixels(const Image& from, Rect src, Point dest, bool blend) {
  if (!wellFormed(from)) return;
  if (!cut(src, dest, from.width, from.height, width_, height_)) return;
  const int sx = whole(src.x), sy = whole(src.y), w = whole(src.w), h = whole(src.h);
  const int dx = whole(dest.x), dy = whole(dest.y);

  Image& image = pixels();
  windows_.clear();
  blank_ = false;
  // Copying a canvas onto itself: read from a copy so overlapping windows stay intact.
  Image copy;
  const Image* source = &from;
  if (&from == &image) {
    copy = image;
    source = &copy;
  }
  for (int row = 0; row < h; ++row) {
    const uint32_t* s = &source->pixels[static_cast<size_t>(sy + row) * source->width + sx];
    uint32_t* d = &image.pixels[static_cast<size_t>(dy + row) * image.width + dx];
    if (blend) {
      blendRow(s, d, w);
    } else {
      std::memcpy(d, s, static_cast<size_t>(w) * sizeof(uint32_t));
    }
  }
  changed(Rect{double(dx), double(dy), double(w), double(h)});
}

void Canvas::compose(Rect area, std::vector<Copy> copies, ImageLibrary* helpers) {
  int x0, y0, x1, y1;
  if (!inWholePixels(area, x0, y0, x1, y1)) return;
  Image& image = pixels();
  windows_.clear();
  // Each copy cut to its picture, the canvas and the area, in whole pixels.
  struct Placed {
    const Image* from;
    int sx, sy, w, h, dx, dy;
  };
  struct Work {
    std::vector<Copy> copies;  // keeps the pictures while the bands are made
    std::vector<Placed> placed;
  };
  auto work = std::make_shared<Work>();
  for (const Copy& c : copies) {
    if (!c.from || !wellFormed(*c.from) || c.from.get() == &image) continue;
    Rect src = c.src;
    Point dest = c.dest;
    if (!cut(src, dest, c.from->width, c.from->height, width_, height_)) continue;
    Placed p{c.from.get(), whole(src.x),  whole(src.y), whole(src.w),
             whole(src.h), whole(dest.x), whole(dest.y)};
    const int left = std::max(p.dx, x0), top = std::max(p.dy, y0);
    const int right = std::min(p.dx + p.w, x1), bottom = std::min(p.dy + p.h, y1);
    if (right <= left || bottom <= top) continue;
    p.sx += left - p.dx;
    p.sy += top - p.dy;
    p.dx = left;
    p.dy = top;
    p.w = right - left;
    p.h = bottom - top;
    work->placed.push_back(p);
  }
  if (!work->placed.empty()) blank_ = false;
  work->copies = std::move(copies);
  uint32_t* to = image.pixels.data();
  const int stride = width_;
  auto band = [work, to, stride, x0, x1](int top, int bottom) {
    for (int row = top; row < bottom; ++row)
      std::memset(to + static_cast<size_t>(row) * stride + x0, 0,
                  static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
    for (const Placed& p : work->placed) {
      const int from = std::max(top, p.dy), until = std::min(bottom, p.dy + p.h);
      for (int row = from; row < until; ++row)
        blendRow(&p.from->pixels[static_cast<size_t>(p.sy + row - p.dy) * p.from->width + p.sx],
                 to + static_cast<size_t>(row) * stride + p.dx, p.w);
    }
  };
  // Bands of at least this many rows, for areas of at least this many pixels.
  constexpr int kBandRows = 48;
  constexpr long kSharedPixels = 1 << 16;
  const int rows = y1 - y0;
  if (!helpers || static_cast<long>(rows) * (x1 - x0) < kSharedPixels || rows < 2 * kBandRows) {
    band(y0, y1);
  } else {
    const int bands = std::min(8, rows / kBandRows);
    for (int i = 0; i < bands; ++i) {
      const int top = y0 + rows * i / bands, bottom = y0 + rows * (i + 1) / bands;
      auto chore = std::make_shared<Chore>([band, top, bottom] { band(top, bottom); });
      pending_.push_back(chore);
      helpers->offer(chore);
    }
  }
  changed(Rect{double(x0), double(y0), double(x1 - x0), double(y1 - y0)});
}

void Canvas::addWindow(Window w) {
  // A canvas that showed its own pixels gives them up for its windows.
  const Image* picture = w.picture.get();
  const int fromW = picture ? picture->width : (w.layer ? w.layer->width() : 0);
  const int fromH = picture ? picture->height : (w.layer ? w.layer->height() : 0);
  if (cut(w.src, w.dest, fromW, fromH, width_, height_)) windows_.push_back(std::move(w));
  windowsCopied_ = false;
  blank_ = windows_.empty();  // its own pixels given up, none shown
  changed(contentBounds());
}

namespace {

// A picture that outlives its user, held without owning it.
std::shared_ptr<const Image> borrowed(const Image& picture) {
  return std::shared_ptr<const Image>(std::shared_ptr<const Image>(), &picture);
}

}  // namespace

void Canvas::showWindow(std::shared_ptr<const Image> picture, Rect src, Point dest) {
  windows_.clear();
  addWindow(Window{std::move(picture), nullptr, src, dest});
}

void Canvas::showWindow(const Image& picture, Rect src, Point dest) {
  showWindow(borrowed(picture), src, dest);
}

void Canvas::showWindow(std::shared_ptr<const Canvas> layer, Rect src, Point dest) {
  windows_.clear();
  addWindow(Window{nullptr, std::move(layer), src, dest});
}

void Canvas::addWindow(std::shared_ptr<const Image> picture, Rect src, Point dest) {
  addWindow(Window{std::move(picture), nullptr, src, dest});
}

void Canvas::addWindow(const Image& picture, Rect src, Point dest) {
  addWindow(borrowed(picture), src, dest);
}

void Canvas::addWindow(std::shared_ptr<const Canvas> layer, Rect src, Point dest) {
  addWindow(Window{nullptr, std::move(layer), src, dest});
}

}  // namespace platform

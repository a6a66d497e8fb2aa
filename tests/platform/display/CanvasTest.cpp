#include "platform/display/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/image/PictureFiles.h"

using namespace platform;

namespace {

Image solid(int w, int h, uint32_t argb) {
  Image im;
  im.width = w;
  im.height = h;
  im.pixels.assign(static_cast<size_t>(w) * h, argb);
  return im;
}

// A picture whose every pixel tells its own position: 0xFF00XXYY.
Image numbered(int w, int h) {
  Image im = solid(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) im.at(x, y) = 0xFF000000u | (x << 8) | y;
  return im;
}

}  // namespace

TEST(Canvas, StartsTransparentAndClears) {
  Canvas c(4, 3);
  EXPECT_EQ(c.width(), 4);
  EXPECT_EQ(c.height(), 3);
  for (uint32_t p : c.image().pixels) EXPECT_EQ(p, 0u);
  const auto v = c.version();
  c.setPixel(1, 1, 0xFFFFFFFF);
  c.setPixel(-1, 7, 0xFFFFFFFF);  // outside: ignored
  c.clear();
  EXPECT_GT(c.version(), v);
  for (uint32_t p : c.image().pixels) EXPECT_EQ(p, 0u);
  Canvas bad(-3, 5);
  EXPECT_EQ(bad.width(), 0);
}

TEST(Canvas, CopyReplacesAWindowAtAPoint) {
  Canvas c(8, 8);
  c.setPixel(3, 3, 0xFF123456);
  const Image src = numbered(10, 10);
  c.copyPixels(src, Rect{4, 5, 3, 2}, Point{2, 3}, false);
  EXPECT_EQ(c.image().at(2, 3), 0xFF000405u);
  EXPECT_EQ(c.image().at(3, 3), 0xFF000505u);  // replaced, not blended
  EXPECT_EQ(c.image().at(4, 4), 0xFF000606u);
  EXPECT_EQ(c.image().at(5, 3), 0u);  // past the window
  EXPECT_EQ(c.image().at(2, 5), 0u);
  // Replacing copies transparency too.
  c.copyPixels(solid(2, 2, 0), Rect{0, 0, 2, 2}, Point{2, 3}, false);
  EXPECT_EQ(c.image().at(2, 3), 0u);
}

TEST(Canvas, CopyIsClippedToBothPictures) {
  struct Case {
    const char* what;
    Rect src;
    Point dest;
    Point firstDest;    // canvas pixel that receives ...
    uint32_t firstSrc;  // ... this source pixel
    int count;          // pixels written
  };
  const std::vector<Case> cases = {
      {"left of the canvas", {0, 0, 4, 1}, {-2, 0}, {0, 0}, 0xFF000200u, 2},
      {"past the right edge", {0, 0, 4, 1}, {6, 0}, {6, 0}, 0xFF000000u, 2},
      {"window starting left of the source", {-3, 0, 5, 1}, {0, 0}, {3, 0}, 0xFF000000u, 2},
      {"window past the source", {8, 9, 5, 5}, {0, 0}, {0, 0}, 0xFF000809u, 2},
      {"above the canvas", {0, 0, 1, 4}, {0, -3}, {0, 0}, 0xFF000003u, 1},
      {"entirely outside", {0, 0, 4, 4}, {100, 100}, {0, 0}, 0, 0},
      {"empty window", {0, 0, 0, 3}, {0, 0}, {0, 0}, 0, 0},
  };
  const Image src = numbered(10, 10);
  for (const auto& k : cases) {
    Canvas c(8, 8);
    c.copyPixels(src, k.src, k.dest, false);
    int written = 0;
    for (uint32_t p : c.image().pixels)
      if (p) ++written;
    EXPECT_EQ(written, k.count) << k.what;
    if (k.count) {
      EXPECT_EQ(c.image().at(int(k.firstDest.x), int(k.firstDest.y)), k.firstSrc) << k.what;
    }
    // A window shown in place of a copy is cut alike and gives the same pixels.
    Canvas w(8, 8);
    w.setPixel(7, 7, 0xFFFFFFFFu);
    w.showWindow(src, k.src, k.dest);
    EXPECT_EQ(w.windows().size(), k.count ? 1u : 0u) << k.what;
    EXPECT_EQ(w.image().pixels, c.image().pixels) << k.what;
  }
}

TEST(Canvas, WindowsStandForCopiesUntilTheCanvasChanges) {
  const Image src = numbered(10, 10);
  Canvas c(8, 8);
  c.showWindow(src, Rect{0, 0, 2, 2}, Point{0, 0});
  c.addWindow(src, Rect{5, 5, 2, 2}, Point{6, 6});
  ASSERT_EQ(c.windows().size(), 2u);
  EXPECT_EQ(c.windows()[1].picture.get(), &src);
  EXPECT_EQ(c.image().at(1, 1), 0xFF000101u);
  EXPECT_EQ(c.image().at(7, 7), 0xFF000606u);
  EXPECT_EQ(c.image().at(3, 3), 0u);
  // A blended copy goes over the windows' pixels, which the canvas then keeps as its own.
  c.copyPixels(solid(1, 1, 0x80FF0000u), Rect{0, 0, 1, 1}, Point{1, 1}, true);
  EXPECT_TRUE(c.windows().empty());
  EXPECT_EQ(c.image().at(0, 0), 0xFF000000u);
  EXPECT_NE(c.image().at(1, 1), 0xFF000101u);
  EXPECT_EQ(c.image().at(7, 7), 0xFF000606u);
  c.showWindow(src, Rect{0, 0, 1, 1}, Point{4, 4});  // replaces everything shown before
  EXPECT_EQ(c.image().at(7, 7), 0u);
  EXPECT_EQ(c.image().at(4, 4), 0xFF000000u);
  c.clear();
  EXPECT_TRUE(c.windows().empty());
  EXPECT_EQ(c.image().at(4, 4), 0u);
}

TEST(Canvas, AWindowOfALayerShowsTheLayerAsItIsNow) {
  auto layer = std::make_shared<Canvas>(4, 4);
  layer->setPixel(1, 1, 0xFF0000FFu);
  Canvas c(4, 4);
  c.showWindow(layer, Rect{0, 0, 4, 4}, Point{0, 0});
  const uint64_t shown = c.version();
  EXPECT_EQ(c.image().at(1, 1), 0xFF0000FFu);
  layer->setPixel(2, 2, 0xFFFF0000u);
  EXPECT_NE(c.version(), shown) << "what the canvas shows changed";
  EXPECT_EQ(c.image().at(2, 2), 0xFFFF0000u);
  std::weak_ptr<Canvas> kept = layer;
  layer.reset();
  EXPECT_FALSE(kept.expired()) << "the canvas holds the layer it shows";
  c.clear();
  EXPECT_TRUE(kept.expired());
}

TEST(Canvas, TellsWhatChangedSinceAVersionWhileItKnows) {
  Canvas c(16, 16);
  const uint64_t start = c.version();
  Rect changed;
  ASSERT_TRUE(c.changedSince(start, changed));
  EXPECT_TRUE(changed.empty());
  c.setPixel(2, 3, 0xFF000000u);
  c.copyPixels(solid(2, 2, 0xFF00FF00u), Rect{0, 0, 2, 2}, Point{10, 12}, false);
  ASSERT_TRUE(c.changedSince(start, changed));
  EXPECT_EQ(changed.x, 2);
  EXPECT_EQ(changed.y, 3);
  EXPECT_EQ(changed.w, 10);      // to column 11
  EXPECT_EQ(changed.h, 11);      // to row 13
  c.clear(Rect{-5, 14, 30, 9});  // cut to the canvas: rows 14 and 15
  const uint64_t before = c.version() - 1;
  ASSERT_TRUE(c.changedSince(before, changed));
  EXPECT_EQ(changed.x, 0);
  EXPECT_EQ(changed.y, 14);
  EXPECT_EQ(changed.w, 16);
  EXPECT_EQ(changed.h, 2);
  for (int i = 0; i < 40; ++i) c.setPixel(i % 16, 0, 0xFF000000u);
  EXPECT_FALSE(c.changedSince(start, changed)) << "too long ago to know";
  const Image green = solid(2, 2, 0xFF00FF00u);
  c.showWindow(green, Rect{0, 0, 2, 2}, Point{0, 0});
  EXPECT_FALSE(c.changedSince(c.version() - 1, changed)) << "windows may show anything";
}

TEST(Canvas, BlendCompositesBySourceAlpha) {
  struct Case {
    uint32_t under, over, expected;
  };
  const std::vector<Case> cases = {
      {0xFF0000FFu, 0xFFFF0000u, 0xFFFF0000u},  // opaque covers
      {0xFF0000FFu, 0x00FF0000u, 0xFF0000FFu},  // transparent leaves it
      {0x00000000u, 0x80FF0000u, 0x80FF0000u},  // onto nothing: the source itself
      {0xFF0000FFu, 0x80FF0000u, 0xFF80007Fu},  // half over opaque blue
      {0x800000FFu, 0x80FF0000u, 0xC0AA0055u},  // half over half
  };
  for (const auto& k : cases) {
    Canvas c(1, 1);
    c.setPixel(0, 0, k.under);
    c.copyPixels(solid(1, 1, k.over), Rect{0, 0, 1, 1}, Point{0, 0}, true);
    EXPECT_EQ(c.image().at(0, 0), k.expected) << std::hex << k.under << " " << k.over;
  }
}

TEST(Canvas, BlendingGivesTheStraightAlphaFormulaToTheLevelForEveryAlphaPair) {
  // The composite of straight-alpha pixels, written out with a division per channel.
  auto over = [](uint32_t src, uint32_t dst) {
    const uint32_t sa = src >> 24, da = dst >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    if (da == 0) return src;
    const uint32_t outA = sa * 255 + da * (255 - sa);
    uint32_t out = ((outA + 127) / 255) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
      const uint32_t sc = (src >> shift) & 0xFF, dc = (dst >> shift) & 0xFF;
      out |= std::min<uint32_t>((sc * sa * 255 + dc * da * (255 - sa) + outA / 2) / outA, 255) << shift;
    }
    return out;
  };
  // Every source alpha down a column, every canvas alpha along a row, and colours that
  // give whole quotients, halves and the extremes.
  const uint32_t colours[][2] = {{0x00, 0xFF}, {0xFF, 0x00}, {0x80, 0x7F},
                                 {0x01, 0xFE}, {0x33, 0x99}, {0xFF, 0xFF}};
  Image under = solid(256, 256, 0), src = solid(256, 256, 0);
  for (const auto& c : colours) {
    for (uint32_t a = 0; a < 256; ++a)
      for (uint32_t i = 0; i < 256; ++i) {
        under.at(static_cast<int>(i), static_cast<int>(a)) = i << 24 | c[1] * 0x010101u;
        src.at(static_cast<int>(i), static_cast<int>(a)) = a << 24 | (c[0] * 0x010203u & 0xFFFFFF);
      }
    // Whole rows at once (wide registers where the processor has them), and a column at a time.
    Canvas rows(256, 256), columns(256, 256);
    rows.copyPixels(under, Rect{0, 0, 256, 256}, Point{0, 0}, false);
    rows.copyPixels(src, Rect{0, 0, 256, 256}, Point{0, 0}, true);
    columns.copyPixels(under, Rect{0, 0, 256, 256}, Point{0, 0}, false);
    for (int x = 0; x < 256; ++x)
      columns.copyPixels(src, Rect{double(x), 0, 1, 256}, Point{double(x), 0}, true);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const uint32_t expected = over(src.at(x, y), under.at(x, y));
        ASSERT_EQ(rows.image().at(x, y), expected) << std::hex << src.at(x, y) << " over " << under.at(x, y);
        ASSERT_EQ(columns.image().at(x, y), expected)
            << std::hex << src.at(x, y) << " over " << under.at(x, y);
      }
  }
}

// Onto clear pixels (a layer's first picture there) a blend gives the source where it
// shows and keeps the canvas pixel, colour bits and all, where it is clear; runs of every
// length and start, so that wide registers meet whole blocks of clear pixels.
TEST(Canvas, BlendingOntoClearPixelsGivesTheSourceWhereItShows) {
  Image src = solid(67, 1, 0);
  for (int x = 0; x < 67; ++x)
    src.at(x, 0) = x % 3 == 0 ? 0x00FF00FFu : static_cast<uint32_t>(1 + x * 37 % 255) << 24 | 0x405060u;
  for (int start = 0; start < 9; ++start)
    for (int width = 1; width <= 67 - start; width += 5) {
      Canvas c(67, 1);
      c.copyPixels(solid(67, 1, 0x00123456u), Rect{0, 0, 67, 1}, Point{0, 0}, false);
      c.copyPixels(src, Rect{double(start), 0, double(width), 1}, Point{double(start), 0}, true);
      for (int x = 0; x < 67; ++x) {
        const bool covered = x >= start && x < start + width && (src.at(x, 0) >> 24) != 0;
        ASSERT_EQ(c.image().at(x, 0), covered ? src.at(x, 0) : 0x00123456u)
            << "at " << x << ", from " << start << " across " << width;
      }
    }
}

TEST(Canvas, CopyOntoItselfWithOverlapKeepsTheSource) {
  Canvas c(4, 1);
  for (int x = 0; x < 4; ++x) c.setPixel(x, 0, 0xFF000000u + x);
  c.copyPixels(c.image(), Rect{0, 0, 3, 1}, Point{1, 0}, false);
  EXPECT_EQ(c.image().pixels, (std::vector<uint32_t>{0xFF000000u, 0xFF000000u, 0xFF000001u, 0xFF000002u}));
}

TEST(Canvas, AMalformedSourceIsIgnored) {
  Canvas c(2, 2);
  Image broken;
  broken.width = 5;
  broken.height = 5;  // no pixels
  c.copyPixels(broken, Rect{0, 0, 5, 5}, Point{0, 0}, false);
  for (uint32_t p : c.image().pixels) EXPECT_EQ(p, 0u);
}

// blank() says the canvas shows nothing only while that is so: checked against its pixels
// after each step of a sequence that makes, cuts away and clears what it shows.
TEST(Canvas, IsBlankOnlyWhileNothingShows) {
  const Image src = numbered(6, 6);
  const Image clearSrc = solid(2, 2, 0);
  struct Step {
    const char* what;
    void (*apply)(Canvas&, const Image&, const Image&);
    bool blank;
  };
  const Step steps[] = {
      {"made", [](Canvas&, const Image&, const Image&) {}, true},
      {"a copy cut to nothing",
       [](Canvas& c, const Image& s, const Image&) {
         c.copyPixels(s, Rect{0, 0, 6, 6}, Point{9, 0}, false);
       },
       true},
      {"a window in view",
       [](Canvas& c, const Image& s, const Image&) {
         c.showWindow(s, Rect{0, 0, 6, 6}, Point{-3, 1});
       },
       false},
      {"the window slid out of view",
       [](Canvas& c, const Image& s, const Image&) {
         c.showWindow(s, Rect{0, 0, 6, 6}, Point{-6, 1});
       },
       true},
      {"another window cut to nothing",
       [](Canvas& c, const Image& s, const Image&) {
         c.addWindow(s, Rect{0, 0, 6, 6}, Point{0, 8});
       },
       true},
      {"one in view beside it",
       [](Canvas& c, const Image& s, const Image&) {
         c.addWindow(s, Rect{0, 0, 2, 2}, Point{3, 3});
       },
       false},
      {"part of it cleared",
       [](Canvas& c, const Image&, const Image&) {
         c.clear(Rect{0, 0, 4, 4});
       },
       false},
      {"cleared", [](Canvas& c, const Image&, const Image&) { c.clear(); }, true},
      {"a pixel set", [](Canvas& c, const Image&, const Image&) { c.setPixel(1, 1, 0xFF123456u); }, false},
      {"a window cut to nothing over own pixels",
       [](Canvas& c, const Image& s, const Image&) {
         c.showWindow(s, Rect{0, 0, 6, 6}, Point{20, 20});
       },
       true},
      {"a clear copy blended in",
       [](Canvas& c, const Image&, const Image& z) {
         c.copyPixels(z, Rect{0, 0, 2, 2}, Point{0, 0}, true);
       },
       false},
  };
  Canvas c(5, 5);
  for (const Step& step : steps) {
    step.apply(c, src, clearSrc);
    EXPECT_EQ(c.blank(), step.blank) << step.what;
    if (c.blank()) {
      EXPECT_TRUE(c.windows().empty()) << step.what;
      EXPECT_TRUE(std::all_of(c.image().pixels.begin(), c.image().pixels.end(), [](uint32_t p) {
        return p == 0;
      })) << step.what;
    }
  }
}

namespace {

// A picture of soft, uneven alpha (every pixel differs), blended on itself many times.
Image cloudy(int w, int h, uint32_t seed) {
  Image im = solid(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t v =
          (static_cast<uint32_t>(x) * 2654435761u) ^ (static_cast<uint32_t>(y) * 40503u) ^ seed;
      im.at(x, y) = ((v >> 3) % 256) << 24 | (v & 0xFFFFFFu);
    }
  return im;
}

}  // namespace

// Composing gives the pixels of clearing the area and blending each picture in turn, with
// the rows shared out to the library's workers or made here, read at once or later.
TEST(Canvas, ComposeGivesThePixelsOfClearingAndBlendingInTurn) {
  auto a = std::make_shared<const Image>(cloudy(300, 200, 1));
  auto b = std::make_shared<const Image>(cloudy(300, 200, 7));
  const std::vector<Canvas::Copy> copies = {
      {a, Rect{0, 0, 300, 200}, Point{-40, -30}},  // cut by the canvas's corner
      {b, Rect{10, 20, 280, 170}, Point{100, 60}},
      {a, Rect{0, 0, 300, 200}, Point{150, 150}},  // partly outside the area
      {b, Rect{0, 0, 300, 200}, Point{500, 500}},  // outside everything
  };
  const Rect area{0, 0, 400, 300};
  const Image under = cloudy(420, 320, 3);  // what the canvas held before

  Canvas expected(420, 320);
  expected.copyPixels(under, Rect{0, 0, 420, 320}, Point{0, 0}, false);
  expected.clear(area);
  for (const auto& c : copies) {
    Rect src = c.src;
    Point dest = c.dest;
    // Cut to the area as compose does.
    const double x0 = std::max(dest.x, area.x), y0 = std::max(dest.y, area.y);
    const double x1 = std::min(dest.x + src.w, area.x + area.w),
                 y1 = std::min(dest.y + src.h, area.y + area.h);
    if (x1 <= x0 || y1 <= y0) continue;
    expected.copyPixels(*c.from, Rect{src.x + x0 - dest.x, src.y + y0 - dest.y, x1 - x0, y1 - y0},
                        Point{x0, y0}, true);
  }

  PictureFiles workers(nullptr, 3);
  PictureFiles none(nullptr, 0);
  for (ImageLibrary* helpers : std::vector<ImageLibrary*>{nullptr, &none, &workers}) {
    Canvas c(420, 320);
    c.copyPixels(under, Rect{0, 0, 420, 320}, Point{0, 0}, false);
    const uint64_t before = c.version();
    c.compose(area, copies, helpers);
    EXPECT_NE(c.version(), before);
    EXPECT_FALSE(c.blank());
    EXPECT_EQ(c.image().pixels, expected.image().pixels);
  }
  // Changed again before it is read: the bands come first.
  Canvas c(420, 320);
  c.copyPixels(under, Rect{0, 0, 420, 320}, Point{0, 0}, false);
  c.compose(area, copies, &workers);
  c.setPixel(5, 5, 0xFF123456u);
  Image want = expected.image();
  want.at(5, 5) = 0xFF123456u;
  EXPECT_EQ(c.image().pixels, want.pixels);
  // And a canvas gone before its bands were read waits for them (the sanitizers watch).
  auto gone = std::make_unique<Canvas>(420, 320);
  gone->compose(area, copies, &workers);
  gone.reset();
}

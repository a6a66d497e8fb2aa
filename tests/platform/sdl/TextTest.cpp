#include "RenderFixture.h"

#include "platform/sdl/SdlText.h"

using namespace platform;
using platform::sdl::TextLayout;
using platform::sdl::TextRenderer;

namespace {

class TextTest : public sdltest::RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    fonts = sdltest::fontFolder();
    if (fonts.empty()) GTEST_SKIP() << "no font files on this machine";
    TTF_Init();
  }
  std::shared_ptr<TextField> field(const std::string& text, double x, double y, double w, double h,
                                   DisplayObject* parent = nullptr) {
    auto f = std::make_shared<TextField>();
    f->text = text;
    f->x = x;
    f->y = y;
    f->width = w;
    f->height = h;
    f->format.size = 20;
    f->format.color = 0xFFFFFF;
    (parent ? parent : stage.get())->addChild(f);
    return f;
  }
  // The ink of `text` in a 150 x 30 field inside a root scaled by (sx, sy), drawn `times`
  // times on an emptied stage.
  Ink inkAt(const std::string& text, double sx, double sy, int times = 1) {
    stage->removeAllChildren();
    auto root = std::make_shared<Sprite>();
    root->scaleX = sx;
    root->scaleY = sy;
    stage->addChild(root);
    field(text, 0, 0, 150, 30, root.get());
    for (int i = 0; i < times; ++i) draw();
    return ink(0, 0, surface->w, surface->h);
  }
  std::string fonts;
};

TEST_F(TextTest, InkStaysInsideTheBox) {
  target(300, 80, fonts);
  field("Tower 42 ready", 10, 10, 120, 30);
  draw();
  Ink inside = ink(10, 10, 130, 40);
  Ink all = ink(0, 0, 300, 80);
  EXPECT_GT(inside.count, 100);
  EXPECT_EQ(all.count, inside.count);  // longer than the box: clipped to it
}

struct AlignCase {
  TextFormat::Align align;
  int minCentre, maxCentre;  // where the ink's middle may lie
};

class TextAlignTest : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, LinesAlignInTheBox) {
  target(400, 40, fonts);
  auto f = field("OK", 0, 0, 400, 40);
  f->format.align = GetParam().align;
  draw();
  Ink k = ink(0, 0, 400, 40);
  ASSERT_GT(k.count, 0);
  int centre = (k.minX + k.maxX) / 2;
  EXPECT_GE(centre, GetParam().minCentre);
  EXPECT_LE(centre, GetParam().maxCentre);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{TextFormat::Align::Left, 2, 40},
                                           AlignCase{TextFormat::Align::Center, 190, 210},
                                           AlignCase{TextFormat::Align::Right, 360, 398}));

TEST_F(TextTest, StretchedTextIsRasterisedAtItsFinalSize) {
  target(600, 200, fonts);
  Ink one = inkAt("Heavy", 1, 1);
  Ink three = inkAt("Heavy", 3, 3);
  double heightRatio = double(three.maxY - three.minY + 1) / (one.maxY - one.minY + 1);
  EXPECT_NEAR(heightRatio, 3.0, 0.35);
  // Sharp: the big raster has solid stems, not a blur of the small one.
  int solid = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 600; ++x)
      if (px(x, y) == 0xFFFFFF) ++solid;
  EXPECT_GT(solid, three.count / 3);

  TextRenderer text(fonts, &log);
  TextField probe;
  probe.text = "Heavy";
  probe.format.size = 20;
  TextLayout l1, l3;
  ASSERT_TRUE(text.layout(probe, 1, l1));
  ASSERT_TRUE(text.layout(probe, 3, l3));
  EXPECT_NEAR(double(l3.lineSkip) / l1.lineSkip, 3.0, 0.2);
}

TEST_F(TextTest, AGrowingTextKeepsAFewFontsOpen) {
  // A popup grows over its tween: a new pixel size nearly every frame.
  TextRenderer text(fonts, &log);
  auto f = std::make_shared<TextField>();
  f->text = "GOOD JOB";
  f->width = 150;
  f->height = 30;
  f->format.size = 20;
  for (int step = 1; step <= 120; ++step) {
    SDL_Surface* s = text.render(*f, step / 30.0);
    ASSERT_NE(s, nullptr) << step;
    SDL_FreeSurface(s);
    EXPECT_LE(text.openFontCount(), TextRenderer::kMaxFonts);
  }
  // A size dropped long ago opens again and draws the same.
  TextLayout small, again;
  ASSERT_TRUE(text.layout(*f, 1, small));
  for (int step = 200; step < 240; ++step) text.font("Verdana", false, step);
  ASSERT_TRUE(text.layout(*f, 1, again));
  ASSERT_EQ(small.lines.size(), 1u);
  ASSERT_EQ(again.lines.size(), 1u);
  EXPECT_GT(again.lines[0].width, 0);
  EXPECT_EQ(small.lines[0].width, again.lines[0].width);
}

// A size not open yet is set on a font opened before (one opened with the renderer, or one
// the few open fonts let go of): its glyphs and metrics are those of the font opened at that
// size, for every file.
TEST_F(TextTest, AFontGivenANewSizeDrawsAsOneOpenedAtIt) {
  TextRenderer text(fonts, &log);
  const std::string sample = "Traffic Bash! Expect AVA fi 42";
  auto sameAsOpened = [&](const std::string& family, bool bold, int size) {
    SCOPED_TRACE(family + (bold ? " bold " : " ") + std::to_string(size));
    TTF_Font* sized = text.font(family, bold, size);
    TTF_Font* opened = TTF_OpenFont(text.fontPath(family, bold).c_str(), size);
    ASSERT_NE(sized, nullptr);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(TTF_FontLineSkip(sized), TTF_FontLineSkip(opened));
    EXPECT_EQ(TTF_FontAscent(sized), TTF_FontAscent(opened));
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    TTF_SizeUTF8(sized, sample.c_str(), &w1, &h1);
    TTF_SizeUTF8(opened, sample.c_str(), &w2, &h2);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(h1, h2);
    SDL_Surface* a = TTF_RenderUTF8_Blended(sized, sample.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* b = TTF_RenderUTF8_Blended(opened, sample.c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x)
        differing +=
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch)[x] !=
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch)[x];
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    TTF_CloseFont(opened);
  };
  for (const char* family : {"Verdana", "Comic Sans MS"})
    for (bool bold : {false, true}) sameAsOpened(family, bold, 20);
  // Enough sizes for the open fonts to be let go of and given new sizes in turn.
  for (int size = 8; size < 8 + 2 * static_cast<int>(TextRenderer::kMaxFonts); ++size)
    sameAsOpened(size % 3 ? "Comic Sans MS" : "Verdana", size % 2 == 0, size);
  EXPECT_LE(text.openFontCount(), TextRenderer::kMaxFonts);
}

TEST_F(TextTest, WordWrapAndLineBreaks) {
  TextRenderer text(fonts, &log);
  TextField f;
  f.format.size = 14;
  f.width = 120;
  f.height = 200;
  f.text = "Cleared to land runway two seven left, wind calm";
  TextLayout lay;
  ASSERT_TRUE(text.layout(f, 1, lay));
  EXPECT_EQ(lay.lines.size(), 1u);  // no wrapping asked for

  f.wordWrap = true;
  ASSERT_TRUE(text.layout(f, 1, lay));
  EXPECT_GE(lay.lines.size(), 3u);
  for (const auto& line : lay.lines) {
    EXPECT_LE(line.width, 120 - 4);
    EXPECT_NE(lay.text[line.begin], ' ');  // breaks swallow the spaces
  }

  f.text = "one\ntwo\r\nthree\rfour";
  f.wordWrap = false;
  ASSERT_TRUE(text.layout(f, 1, lay));
  EXPECT_EQ(lay.lines.size(), 1u);  // a single-line field joins its lines
  f.multiline = true;
  ASSERT_TRUE(text.layout(f, 1, lay));
  ASSERT_EQ(lay.lines.size(), 4u);
  EXPECT_EQ(lay.text.substr(lay.lines[2].begin, lay.lines[2].end - lay.lines[2].begin), "three");

  f.text = "Supercalifragilisticexpialidocious";  // wider than the box: broken between letters
  f.wordWrap = true;
  f.width = 60;
  ASSERT_TRUE(text.layout(f, 1, lay));
  EXPECT_GE(lay.lines.size(), 3u);
  size_t covered = 0;
  for (const auto& line : lay.lines) {
    EXPECT_LE(line.width, 60 - 4);
    covered += line.end - line.begin;
  }
  EXPECT_EQ(covered, f.text.size());
}

TEST_F(TextTest, WrappedTextDrawsSeveralLines) {
  target(200, 200, fonts);
  auto f = field("Cleared to land runway two seven left, wind calm", 0, 0, 120, 200);
  f->format.size = 14;
  f->wordWrap = true;
  f->multiline = true;
  draw();
  Ink k = ink(0, 0, 200, 200);
  EXPECT_GT(k.maxY - k.minY, 40);  // at least three lines of 14 px text
  EXPECT_LT(k.maxX, 120);
}

TEST_F(TextTest, BackgroundBorderAndCaret) {
  target(100, 60, fonts);
  auto f = field("", 10, 10, 60, 30);
  f->background = true;
  f->backgroundColor = 0x336699;
  f->border = true;
  f->borderColor = 0xFF0000;
  draw();
  EXPECT_EQ(px(40, 25), 0x336699u);
  EXPECT_EQ(px(10, 10), 0xFF0000u);
  EXPECT_EQ(px(69, 39), 0xFF0000u);
  EXPECT_EQ(px(71, 25), sdltest::kBlack);
  EXPECT_EQ(ink(12, 12, 68, 38, 0x336699).count, 0);  // no caret without the focus

  f->input = true;
  stage->setFocus(f.get());
  draw();
  Ink caret = ink(12, 12, 68, 38, 0x336699);
  EXPECT_GT(caret.count, 10);
  EXPECT_LE(caret.maxX - caret.minX, 1);  // a thin upright line

  f->insertText("AB");
  draw();
  Ink typed = ink(12, 12, 68, 38, 0x336699);
  EXPECT_GT(typed.maxX, caret.maxX + 10);  // the caret moved past the text
}

TEST_F(TextTest, TurnedTextFollowsItsChanges) {
  target(200, 200, fonts);
  auto f = field("I", 100, 60, 80, 30);
  f->rotation = 90;
  draw();
  int thin = ink(0, 0, 200, 200).count;
  for (int i = 0; i < 60; ++i) {  // a text that changes every frame
    f->text = std::to_string(i);
    draw();
  }
  f->text = "WWWW";
  draw();
  int wide = ink(0, 0, 200, 200).count;
  EXPECT_GT(wide, thin * 3);
  Ink k = ink(0, 0, 200, 200);
  EXPECT_GT(k.maxY - k.minY, k.maxX - k.minX);  // upright: it reads downwards
  EXPECT_LE(renderer->cachedTurnCount(), 50u);
}

TEST_F(TextTest, UnevenlyStretchedTextWidensWithItsBoxAndIsMadeOnce) {
  target(400, 80, fonts);
  Ink one = inkAt("Runway", 1, 1);
  uint64_t before = renderer->textRasterCount();
  Ink two = inkAt("Runway", 2, 1, 3);  // a wide screen: the design space stretched across
  EXPECT_EQ(renderer->textRasterCount(), before + 1);
  EXPECT_NEAR(double(two.maxX - two.minX + 1) / (one.maxX - one.minX + 1), 2.0, 0.15);
  EXPECT_NEAR(two.maxY - two.minY, one.maxY - one.minY, 1);
}

TEST_F(TextTest, RasterisedTextIsCachedUntilItChanges) {
  target(200, 40, fonts);
  auto f = field("Score 100", 0, 0, 200, 40);
  draw();
  draw();
  EXPECT_EQ(renderer->textRasterCount(), 1u);
  f->text = "Score 200";
  draw();
  EXPECT_EQ(renderer->textRasterCount(), 2u);
  // Texts no longer drawn are dropped after a while.
  for (int i = 0; i < 60; ++i) draw();
  EXPECT_EQ(renderer->cachedTextCount(), 1u);
}

TEST_F(TextTest, FontFamiliesAndFallbacks) {
  log.setQuiet(true);
  TextRenderer text(fonts, &log);
  EXPECT_NE(text.fontPath("Comic Sans MS", false), text.fontPath("Verdana", false));
  EXPECT_NE(text.fontPath("Verdana", true), text.fontPath("Verdana", false));
  EXPECT_NE(text.font("Comic Sans MS", true, 12), nullptr);
  EXPECT_EQ(text.fontPath("Papyrus", false), text.fontPath("Verdana", false));
  text.fontPath("Papyrus", false);
  int lines = 0;
  for (const auto& l : log.lines())
    if (l.find("Papyrus") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);

  TextRenderer nowhere(dir.file("no-fonts"), &log);
  EXPECT_EQ(nowhere.font("Verdana", false, 12), nullptr);
  EXPECT_TRUE(log.contains("cannot open font"));
}

TEST_F(TextTest, MissingFontsDrawTheBoxButNoText) {
  log.setQuiet(true);
  target(100, 40, dir.file("no-fonts"));
  auto f = field("Hello", 0, 0, 100, 40);
  f->background = true;
  f->backgroundColor = 0x202020;
  draw();
  EXPECT_EQ(ink(0, 0, 100, 40, 0x202020).count, 0);
}

TEST_F(TextTest, TextAlphaFollowsTheTree) {
  target(200, 40, fonts);
  auto f = field("MMMM", 0, 0, 200, 40);
  f->alpha = 0.5;
  draw();
  uint32_t brightest = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) brightest = std::max(brightest, px(x, y) & 0xFF);
  EXPECT_NEAR(static_cast<int>(brightest), 128, 4);
}

// A style the stage keeps ready is made ready over the next frames, and a text in it then
// draws exactly as on a renderer that never made it ready.
TEST_F(TextTest, AStyleKeptReadyIsReadyAheadAndDrawsTheSame) {
  target(320, 60, fonts);
  TextFormat format;
  format.font = "Comic Sans MS";
  format.size = 13;
  stage->keepTextReady(format, 1.5);
  stage->keepTextReady(format, 1.5);  // listed once
  EXPECT_EQ(stage->textKeptReady().size(), 1u);
  for (int i = 0; i < 3; ++i) draw();
  EXPECT_EQ(renderer->textStylesReady(), 0u) << "a few characters a frame";
  for (int i = 0; i < 3; ++i) draw();
  EXPECT_EQ(renderer->textStylesReady(), 1u);
  auto holder = std::make_shared<Sprite>();
  holder->scaleX = holder->scaleY = 1.5;
  stage->addChild(holder);
  auto f = field("Expect a heavier flow of traffic, $2000!", 0, 0, 200, 36, holder.get());
  f->format = format;
  f->format.color = 0xFFFFFF;
  f->multiline = f->wordWrap = true;
  draw();
  std::vector<uint32_t> ready(320 * 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 320; ++x) ready[y * 320 + x] = px(x, y);
  EXPECT_GT(ink(0, 0, 320, 60).count, 100);

  holder->removeFromParent();
  renderer.reset();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  target(320, 60, fonts);  // a renderer of its own, on a stage that keeps nothing ready
  stage->addChild(holder);
  draw();
  EXPECT_EQ(renderer->textStylesReady(), 0u);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(px(x, y), ready[y * 320 + x]) << x << "," << y;
}

}  // namespace

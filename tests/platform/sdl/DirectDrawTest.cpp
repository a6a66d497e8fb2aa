// Drawing straight into the software renderer's surface gives the picture SDL's own drawing
// gives: one scene drawn both ways, frame after frame, on both kinds of window surface.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "SdlTestFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Canvas.h"
#include "platform/display/Catalog.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/sdl/SdlRenderer.h"

using namespace platform;

namespace {

// A software renderer into a surface of its own, drawing directly or leaving it to SDL.
struct Target {
  Target(const Catalog& catalog, int w, int h, uint32_t format, bool direct) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<sdl::Renderer>(sdl, catalog, "", nullptr, direct ? surface : nullptr);
  }
  ~Target() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void draw(const Stage& stage) {
    renderer->draw(stage);
    SDL_RenderFlush(sdl);
  }
  uint32_t px(int x, int y) const {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                             y * surface->pitch)[x] &
           0xFFFFFFu;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<sdl::Renderer> renderer;
};

// A translucent picture whose alpha and colours change everywhere.
uint32_t glass(int x, int y) {
  const uint32_t a = static_cast<uint32_t>((x * 7 + y * 3) % 256);
  return a << 24 | static_cast<uint32_t>((x * 5) % 256) << 16 | static_cast<uint32_t>((y * 9) % 256) << 8 |
         static_cast<uint32_t>((x + y) % 256);
}

// Draws `stage` both ways and expects the same picture.
void drawnAlike(const Stage& stage, Target& direct, Target& sdlOnly, int frame) {
  direct.draw(stage);
  sdlOnly.draw(stage);
  int differing = 0;
  for (int y = 0; y < direct.surface->h; ++y)
    for (int x = 0; x < direct.surface->w; ++x)
      if (direct.px(x, y) != sdlOnly.px(x, y) && ++differing <= 3)
        ADD_FAILURE() << "frame " << frame << " at " << x << "," << y << std::hex << ": direct "
                      << direct.px(x, y) << ", SDL " << sdlOnly.px(x, y);
  EXPECT_EQ(differing, 0) << "frame " << frame;
}

class DirectDraw : public testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdltest::writePng(dir.file("ground.png"), 320, 240, [](int x, int y) {
      return 0xFF000000u | static_cast<uint32_t>(x % 200) << 16 | static_cast<uint32_t>(y % 180) << 8 | 0x40u;
    }));
    ASSERT_TRUE(sdltest::writePng(dir.file("glass.png"), 160, 120, glass));
    ASSERT_TRUE(sdltest::writePng(dir.file("fine.png"), 300, 240, glass));  // art at twice the screen's scale
    ASSERT_TRUE(sdltest::writePng(dir.file("pane.png"), 300, 200, glass));
    ASSERT_TRUE(sdltest::writePng(dir.file("field.png"), 640, 480, [](int x, int y) {
      return 0xFF000000u | static_cast<uint32_t>(x % 250) << 16 | static_cast<uint32_t>(y % 230) << 8 | 0x20u;
    }));
    ASSERT_TRUE(sdltest::writePng(dir.file("flood.png"), 640, 480, glass));
    ASSERT_TRUE(sdltest::writePng(dir.file("strip.png"), 400, 46, glass));
    sdltest::writeText(dir.file("catalog.json"), R"({"assets": [
      {"name": "ground", "images": ["ground.png"], "width": 320, "height": 240},
      {"name": "field", "images": ["field.png"], "width": 640, "height": 480},
      {"name": "flood", "images": ["flood.png"], "width": 640, "height": 480},
      {"name": "glass", "images": ["glass.png"], "width": 160, "height": 120, "originX": 80, "originY": 60},
      {"name": "fine", "images": ["fine.png"], "width": 150, "height": 120, "pixelScale": 2},
      {"name": "pane", "images": ["pane.png"], "width": 300, "height": 200, "originX": 150, "originY": 100},
      {"name": "strip", "images": ["strip.png"], "width": 70, "height": 23, "pixelScale": 2,
       "frames": [{"src": [0, 0, 140, 46]}, {"src": [9, 0, 140, 46]}, {"src": [260, 0, 140, 46]}]}
    ]})");
    ASSERT_TRUE(catalog.loadFile(dir.file("catalog.json")));
    picture.width = 200;
    picture.height = 100;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) picture.pixels.push_back(glass(x + 3, y * 2));
  }
  std::shared_ptr<Clip> clip(const char* name, double x, double y, DisplayObject& parent) {
    auto c = std::make_shared<Clip>(catalog, name);
    c->x = x;
    c->y = y;
    parent.addChild(c);
    return c;
  }

  sdltest::TempDir dir;
  Log log;
  Scheduler sched;
  Catalog catalog{&log};
  Image picture;
};

TEST_P(DirectDraw, GivesThePictureSdlGives) {
  const uint32_t format = GetParam();
  Stage stage(sched, 320, 240);
  clip("ground", 0, 0, stage);
  auto moving = clip("glass", 90, 70, stage);
  auto faded = clip("glass", 20, 200, stage);  // partly off the screen
  faded->alpha = 0.4;
  auto window = std::make_shared<Sprite>();
  window->clipRect = Rect{150, 20, 70, 50};
  stage.addChild(window);
  clip("glass", 200, 60, *window);
  auto fine = clip("fine", 140, 110, stage);
  auto turned = clip("glass", 250, 180, stage);
  turned->rotation = 30;
  auto own = std::make_shared<Canvas>(120, 90);
  own->x = 180;
  own->y = 140;
  own->copyPixels(picture, Rect{0, 0, 200, 100}, Point{-10, 5}, false);
  stage.addChild(own);
  auto layer = std::make_shared<Canvas>(300, 60);
  layer->copyPixels(picture, Rect{0, 0, 200, 60}, Point{40, 0}, false);
  auto windows = std::make_shared<Canvas>(320, 240);
  windows->showWindow(picture, Rect{20, 10, 150, 80}, Point{-30, 150});
  windows->addWindow(layer, Rect{0, 0, 300, 60}, Point{10, 0});
  windows->addWindow(picture, Rect{0, 0, 3, 100}, Point{317, 100});  // a sheet coming in: a thin window
  stage.addChild(windows);
  auto label = std::make_shared<TextField>();
  label->text = "Tower";
  label->width = 80;
  label->height = 20;
  stage.addChild(label);

  Target direct(catalog, 320, 240, format, true), sdlOnly(catalog, 320, 240, format, false);
  ASSERT_TRUE(direct.renderer->drawsDirectly());
  ASSERT_FALSE(sdlOnly.renderer->drawsDirectly());
  auto same = [&](int frame) { drawnAlike(stage, direct, sdlOnly, frame); };
  for (int frame = 0; frame < 4; ++frame) {
    same(frame);
    // Things move and change between frames.
    moving->x += 3;
    faded->alpha += 0.15;
    fine->alpha = 0.8;
    own->setPixel(5, 5, 0xFFFFFFFFu);
    layer->clear(Rect{0, 0, 30, 60});
    windows->showWindow(picture, Rect{20 + frame * 7.0, 10, 150, 80}, Point{-30, 150});
    windows->addWindow(layer, Rect{0, 0, 300, 60}, Point{10, 0});
    windows->addWindow(picture, Rect{0, 0, 3.0 + frame, 100}, Point{317.0 - frame, 100});
  }
  // The ground (the pictures at the bottom, the first opaque over all) left as it is: drawn
  // from the picture composed of it (in two bands at this size); then one of its pictures
  // fades, and it settles again.
  for (int frame = 4; frame < 8; ++frame) same(frame);
  EXPECT_GE(direct.renderer->groundReuses(), 2u);
  faded->alpha = 0.2;
  for (int frame = 8; frame < 12; ++frame) same(frame);
  moving->visible = false;
  for (int frame = 12; frame < 16; ++frame) same(frame);
  EXPECT_GE(direct.renderer->groundReuses(), 6u);
  EXPECT_GT(direct.renderer->directDraws(), 4u * 8) << "most pictures went straight into the surface";
  EXPECT_EQ(sdlOnly.renderer->directDraws(), 0u);
}

// A picture growing and shrinking (a popup zooming in) shows each scale once: it is drawn
// from a stretch made for that frame, with no copy kept, and gives SDL's picture; a scale
// that stays is kept as a copy from its second frame on.
TEST_P(DirectDraw, AZoomingPictureGivesThePictureSdlGivesWithoutKeepingCopies) {
  const uint32_t format = GetParam();
  Stage stage(sched, 320, 240);
  clip("ground", 0, 0, stage);
  auto zoom = clip("pane", 150.3, 110.6, stage);
  auto edge = clip("pane", 290, 15.5, stage);  // partly off the screen
  auto window = std::make_shared<Sprite>();
  window->clipRect = Rect{20, 30, 90, 70};
  stage.addChild(window);
  auto inWindow = clip("pane", 60, 60, *window);
  Target direct(catalog, 320, 240, format, true), sdlOnly(catalog, 320, 240, format, false);
  auto same = [&](int frame) { drawnAlike(stage, direct, sdlOnly, frame); };
  for (int frame = 0; frame < 9; ++frame) {
    const double k = 0.6 + 0.2 * frame;  // through 1 (drawn unstretched) and beyond
    zoom->scaleX = k;
    zoom->scaleY = frame == 2 ? 1 : k * 0.93;
    if (frame == 8) {  // all but 1: stretched to its own size in whole pixels
      zoom->scaleX = 1.0004;
      zoom->scaleY = 1.0002;
    }
    zoom->alpha = frame % 2 ? 1.0 : 0.7;
    edge->scaleX = edge->scaleY = 0.8 + 0.09 * frame;
    inWindow->scaleX = 1.4 - 0.05 * frame;
    inWindow->scaleY = 1.2 + 0.03 * frame;
    same(frame);
  }
  EXPECT_EQ(direct.renderer->cachedTurnCount(), 0u) << "no scale came back: no copy kept";
  for (int frame = 9; frame < 12; ++frame) same(frame);  // every scale stays
  EXPECT_EQ(direct.renderer->cachedTurnCount(), 2u)
      << "the zoom, at its own size in whole pixels, needs none";
}

// A ground larger than a frame's band of rows is composed into its picture over several
// frames, drawn as before meanwhile; every frame gives SDL's picture, and only once the
// picture holds all of it does the ground come from it alone.
TEST_P(DirectDraw, ComposesALargeGroundABandAFrame) {
  const uint32_t format = GetParam();
  Stage stage(sched, 640, 480);
  clip("field", 0, 0, stage);
  auto flood = clip("flood", 0, 0, stage);
  flood->alpha = 0.7;
  auto rain = std::make_shared<Canvas>(640, 480);  // above the ground, moving every frame
  stage.addChild(rain);
  Target direct(catalog, 640, 480, format, true), sdlOnly(catalog, 640, 480, format, false);
  int frame = 0;
  auto next = [&] {
    rain->showWindow(picture, Rect{0, 0, 200, 100}, Point{frame * 13.0, frame * 29.0});
    drawnAlike(stage, direct, sdlOnly, frame++);
  };
  // 640 across: a band is 102 rows, five of them hold the ground.
  for (int i = 0; i < 3; ++i) next();  // new, then two bands
  flood->alpha = 0.5;                  // changed halfway: composed afresh
  for (int i = 0; i < 5; ++i) next();  // changed, then four bands
  EXPECT_EQ(direct.renderer->groundReuses(), 0u);
  next();  // the last band
  EXPECT_EQ(direct.renderer->groundReuses(), 1u);
  next();
  EXPECT_EQ(direct.renderer->groundReuses(), 2u);
  flood->visible = false;  // a ground of one picture is not kept
  for (int i = 0; i < 2; ++i) next();
  EXPECT_EQ(direct.renderer->groundReuses(), 2u);
}

// A screen left under another whose first picture covers the whole target opaquely (the
// title under a shift) is not drawn, nor its pictures read; once the cover no longer covers
// (translucent, moved, hidden) it shows again, as SDL draws it.
TEST_P(DirectDraw, AScreenUnderOneThatCoversAllIsNotDrawn) {
  const uint32_t format = GetParam();
  Stage stage(sched, 320, 240);
  auto title = std::make_shared<Sprite>();
  stage.addChild(title);
  clip("pane", 160, 120, *title);
  auto shift = std::make_shared<Sprite>();
  stage.addChild(shift);
  auto field = std::make_shared<Sprite>();
  shift->addChild(field);
  auto ground = clip("ground", 0, 0, *field);
  clip("glass", 100, 80, *shift);
  Target direct(catalog, 320, 240, format, true), sdlOnly(catalog, 320, 240, format, false);
  drawnAlike(stage, direct, sdlOnly, 0);
  EXPECT_EQ(direct.renderer->cachedImageCount(), 2u);  // the title's picture is never read
  EXPECT_EQ(sdlOnly.renderer->cachedImageCount(), 3u);
  const std::vector<std::pair<const char*, std::function<void()>>> uncovering{
      {"translucent", [&] { ground->alpha = 0.6; }},
      {"moved", [&] { ground->x = 3; }},
      {"hidden", [&] { ground->visible = false; }},
  };
  int frame = 1;
  for (const auto& [what, change] : uncovering) {
    SCOPED_TRACE(what);
    ground->alpha = 1;
    ground->x = 0;
    ground->visible = true;
    change();
    drawnAlike(stage, direct, sdlOnly, frame++);
    EXPECT_EQ(direct.renderer->cachedImageCount(), 3u);
  }
}

// A sheet sliding off a canvas until nothing of it shows (the canvas left blank, so drawn
// as nothing), then the canvas drawing again: SDL's picture every frame, the canvas at its
// size, stretched and faded alike.
TEST_P(DirectDraw, ACanvasLeftBlankGivesThePictureSdlGives) {
  const uint32_t format = GetParam();
  Stage stage(sched, 320, 240);
  clip("ground", 0, 0, stage);
  auto sheet = std::make_shared<Canvas>(320, 240);
  stage.addChild(sheet);
  auto stretched = std::make_shared<Canvas>(100, 80);
  stretched->scaleX = 1.5;
  stretched->scaleY = 1.25;
  stretched->x = 20;
  stretched->y = 30;
  stage.addChild(stretched);
  auto faded = std::make_shared<Canvas>(200, 100);
  faded->alpha = 0.6;
  faded->x = 150;
  faded->y = 130;
  stage.addChild(faded);
  Target direct(catalog, 320, 240, format, true), sdlOnly(catalog, 320, 240, format, false);
  for (int frame = 0; frame < 8; ++frame) {
    const Point at{-60.0 - 50 * frame, 40};  // out of view from frame 3 on
    sheet->showWindow(picture, Rect{0, 0, 200, 100}, at);
    stretched->showWindow(picture, Rect{0, 0, 200, 100}, Point{at.x + 60, 0});
    faded->showWindow(picture, Rect{0, 0, 200, 100}, at);
    if (frame == 5) sheet->setPixel(300, 200, 0xFFFFFFFFu);  // showing its own pixels again
    if (frame == 6) faded->copyPixels(picture, Rect{0, 0, 50, 50}, Point{10, 10}, false);
    drawnAlike(stage, direct, sdlOnly, frame);
    if (frame == 4) {
      EXPECT_TRUE(sheet->blank());
      EXPECT_TRUE(stretched->blank());
      EXPECT_TRUE(faded->blank());
    }
    if (frame == 6) EXPECT_FALSE(faded->blank());
  }
}

// Pictures turned (aircraft at any heading, scaled or not, small and large, a window of a
// picture, partly off the screen) are turned from their pixels in memory and give SDL's
// picture; quarter turns and mirrors are SDL's own.
TEST_P(DirectDraw, TurnedPicturesGiveThePictureSdlGives) {
  const uint32_t format = GetParam();
  Stage stage(sched, 320, 240);
  clip("ground", 0, 0, stage);
  auto large = clip("pane", 160, 120, stage);
  auto small = clip("glass", 60, 180, stage);
  auto edge = clip("glass", 300, 20, stage);
  auto mirrored = clip("glass", 90, 60, stage);
  auto label = std::make_shared<TextField>();
  label->text = "Tower";
  label->width = 80;
  label->height = 20;
  label->x = 200;
  label->y = 200;
  stage.addChild(label);
  Target direct(catalog, 320, 240, format, true), sdlOnly(catalog, 320, 240, format, false);
  const double angles[] = {17.3, -123.45, 90, 180.5, 301.7, -0.25, 45, 270};
  for (int frame = 0; frame < 8; ++frame) {
    large->rotation = angles[frame];
    large->scaleX = large->scaleY = 0.7 + 0.05 * frame;
    large->alpha = frame % 2 ? 1.0 : 0.8;
    small->rotation = angles[(frame + 3) % 8];
    small->scaleX = 0.5;
    small->scaleY = 0.45;
    edge->rotation = angles[(frame + 5) % 8] + 0.5;
    mirrored->rotation = 33;
    mirrored->scaleX = -0.8;
    label->rotation = angles[frame] / 3;
    drawnAlike(stage, direct, sdlOnly, frame);
  }
}

// Small windows of a wide sheet of art at twice the screen's scale (a band of snow sliding
// along a runway), unturned, faded and turned, their window moving: SDL's picture, frame
// after frame.
TEST_P(DirectDraw, SmallWindowsOfAWideFineSheetGiveThePictureSdlGives) {
  const uint32_t format = GetParam();
  Stage stage(sched, 320, 240);
  clip("ground", 0, 0, stage);
  auto straight = clip("strip", 20.4, 30.7, stage);
  auto faded = clip("strip", 150, 40, stage);
  auto turned = clip("strip", 200, 150, stage);
  auto edge = clip("strip", 290, 100, stage);  // partly off the screen
  Target direct(catalog, 320, 240, format, true), sdlOnly(catalog, 320, 240, format, false);
  const double angles[] = {70, 70, -33.5, 250};
  for (int frame = 0; frame < 8; ++frame) {
    for (auto* c : {&straight, &faded, &turned, &edge}) (*c)->gotoAndStop(1 + frame % 3);
    faded->alpha = 0.3 + 0.1 * frame;
    turned->rotation = angles[frame % 4];
    turned->alpha = frame % 2 ? 1.0 : 0.75;
    drawnAlike(stage, direct, sdlOnly, frame);
  }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DirectDraw,
                         testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888),
                         [](const testing::TestParamInfo<uint32_t>& info) {
                           return std::string(info.param == SDL_PIXELFORMAT_RGB888 ? "window" : "alpha");
                         });

TEST(DirectDrawTarget, OnlyASurfaceOfThePicturesOwnChannelOrderIsDrawnInto) {
  Log log;
  Catalog catalog(&log);
  Target argb(catalog, 8, 8, SDL_PIXELFORMAT_ARGB8888, true);
  Target rgb(catalog, 8, 8, SDL_PIXELFORMAT_RGB888, true);
  Target abgr(catalog, 8, 8, SDL_PIXELFORMAT_ABGR8888, true);
  Target small(catalog, 8, 8, SDL_PIXELFORMAT_RGB565, true);
  EXPECT_TRUE(argb.renderer->drawsDirectly());
  EXPECT_TRUE(rgb.renderer->drawsDirectly());
  EXPECT_FALSE(abgr.renderer->drawsDirectly());
  EXPECT_FALSE(small.renderer->drawsDirectly());
}

}  // namespace

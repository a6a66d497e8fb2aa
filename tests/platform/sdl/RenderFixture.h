#pragma once
// A software renderer drawing into a memory surface, with a few generated pictures in a
// catalog, for the renderer and text tests.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "SdlTestFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Canvas.h"
#include "platform/display/Catalog.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/sdl/SdlRenderer.h"

namespace sdltest {

using namespace platform;
using platform::sdl::Renderer;

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000;

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IMG_Init(IMG_INIT_PNG);
    ASSERT_TRUE(sdltest::writePng(dir.file("red.png"), 20, 10, [](int, int) { return 0xFFFF0000u; }));
    // Left half red, right half blue: shows turns and mirrors.
    ASSERT_TRUE(sdltest::writePng(dir.file("flag.png"), 20, 10,
                                  [](int x, int) { return x < 10 ? 0xFFFF0000u : 0xFF0000FFu; }));
    sdltest::writeText(dir.file("catalog.json"), R"({"assets": [
      {"name": "red", "images": ["red.png"], "width": 20, "height": 10},
      {"name": "flag", "images": ["flag.png"], "width": 20, "height": 10, "originX": 10, "originY": 5},
      {"name": "turned", "images": ["flag.png"], "width": 20, "height": 10, "originX": 10, "originY": 5,
       "frames": [{"rotation": 90}, {"scaleX": 0.5}]},
      {"name": "strip", "images": ["flag.png"], "width": 10, "height": 10,
       "frames": [{"src": [0, 0, 10, 10]}, {"src": [10, 0, 10, 10]}]}
    ]})");
    ASSERT_TRUE(catalog.loadFile(dir.file("catalog.json")));
  }
  void TearDown() override {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }

  // A software renderer drawing into a w x h surface, and a stage of that size. `direct`:
  // the renderer draws unstretched pictures into the surface itself.
  void target(int w, int h, std::string fonts = "", bool direct = true,
              uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    ASSERT_NE(surface, nullptr);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    stage = std::make_shared<Stage>(sched, w, h);
    renderer = std::make_unique<Renderer>(sdl, catalog, fonts, &log, direct ? surface : nullptr);
  }
  void draw() {
    renderer->draw(*stage);
    SDL_RenderFlush(sdl);
  }
  uint32_t px(int x, int y) const {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    return row[x] & 0xFFFFFF;
  }
  // Pixels in the rectangle that are not the clear colour, and their bounding box.
  struct Ink {
    int count = 0, minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  };
  Ink ink(int x0, int y0, int x1, int y1, uint32_t background = kBlack) const {
    Ink k;
    for (int y = std::max(0, y0); y < std::min(surface->h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(surface->w, x1); ++x)
        if (px(x, y) != background) {
          ++k.count;
          k.minX = std::min(k.minX, x);
          k.maxX = std::max(k.maxX, x);
          k.minY = std::min(k.minY, y);
          k.maxY = std::max(k.maxY, y);
        }
    return k;
  }
  std::shared_ptr<Clip> clip(const std::string& name, double x, double y, DisplayObject* parent = nullptr) {
    auto c = std::make_shared<Clip>(catalog, name);
    c->x = x;
    c->y = y;
    (parent ? parent : stage.get())->addChild(c);
    return c;
  }

  sdltest::TempDir dir;
  Log log;
  Scheduler sched;
  Catalog catalog{&log};
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::shared_ptr<Stage> stage;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace sdltest

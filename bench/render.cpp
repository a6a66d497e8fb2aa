// One frame drawn by the software renderer without a window: a 1024 x 768 background, 60
// turned aircraft, 60 labels and a bar of text. Also the time from start to the first
// drawn frame of the real backend (dummy video and audio drivers, the build's assets).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Catalog.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using namespace platform;

std::string tempFolder() {
  auto p = std::filesystem::temp_directory_path() / "atc-bench-render";
  std::filesystem::create_directories(p);
  return p.string();
}

void writePng(const std::string& file, int w, int h, uint32_t (*argb)(int, int, int, int)) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = argb(x, y, w, h);
  }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

// An opaque ground with a runway band, and a small aircraft shape with transparent corners.
uint32_t ground(int x, int y, int, int) {
  bool runway = y > 360 && y < 400;
  uint32_t g = runway ? 0x505050 : (0x2E5A2E + ((x / 32 + y / 32) % 2) * 0x040404);
  return 0xFF000000u | g;
}
uint32_t plane(int x, int y, int w, int h) {
  double dx = std::abs(x - w / 2.0), dy = y - h / 2.0;
  bool body = dx < 4 && std::abs(dy) < 20;
  bool wings = std::abs(dy) < 4 && dx < 20;
  bool tail = dy > 12 && dy < 16 && dx < 9;
  return body || wings || tail ? 0xFFF0F0F0u : 0x00000000u;
}

std::string fontFolder() {
  std::string built = std::string(ATC_BUILD_DIR) + "/assets/fonts";
  if (std::filesystem::exists(built + "/DejaVuSans.ttf")) return built;
  return "/usr/share/fonts/truetype/dejavu";
}

// state.range(0), range(1): the screen; the 1024 x 768 scene is stretched onto it.
void BM_RenderFrame(benchmark::State& state) {
  const int screenW = static_cast<int>(state.range(0)), screenH = static_cast<int>(state.range(1));
  std::string dir = tempFolder();
  writePng(dir + "/ground.png", 1024, 768, ground);
  writePng(dir + "/plane.png", 48, 48, plane);
  {
    FILE* f = std::fopen((dir + "/catalog.json").c_str(), "w");
    std::fputs(R"({"assets": [
      {"name": "ground", "images": ["ground.png"], "width": 1024, "height": 768},
      {"name": "plane", "images": ["plane.png"], "width": 48, "height": 48, "originX": 24, "originY": 24,
       "rotationFrames": 72}]})",
               f);
    std::fclose(f);
  }
  Log log;
  log.setQuiet(true);
  Catalog catalog(&log);
  catalog.loadFile(dir + "/catalog.json");
  Scheduler sched;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screenW, screenH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  Stage stage(sched, screenW, screenH);
  auto scene = std::make_shared<Sprite>();
  scene->scaleX = screenW / 1024.0;
  scene->scaleY = screenH / 768.0;
  stage.addChild(scene);
  scene->addChild(std::make_shared<Clip>(catalog, "ground"));
  std::vector<std::shared_ptr<Clip>> planes;
  for (int i = 0; i < 60; ++i) {
    auto p = std::make_shared<Clip>(catalog, "plane");
    p->x = 60 + (i % 10) * 95;
    p->y = 80 + (i / 10) * 110;
    p->gotoAndStop(1 + (i * 7) % 72);
    scene->addChild(p);
    planes.push_back(p);
    auto label = std::make_shared<TextField>();
    label->text = "TS" + std::to_string(100 + i) + "  " + std::to_string(3000 + i * 100);
    label->x = p->x + 20;
    label->y = p->y + 14;
    label->width = 90;
    label->height = 16;
    label->format.size = 10;
    label->format.color = 0xFFFFFF;
    scene->addChild(label);
  }
  auto bar = std::make_shared<TextField>();
  bar->text = "Salary 12840    Arrivals 31    Departures 27    Mood 84%    Shift 00:21:05";
  bar->y = 738;
  bar->width = 1024;
  bar->height = 30;
  bar->format.size = 16;
  bar->format.color = 0xFFFFFF;
  bar->background = true;
  bar->backgroundColor = 0x1C2530;
  scene->addChild(bar);

  {
    sdl::Renderer renderer(sdl, catalog, fontFolder(), &log);
    int frame = 0;
    for (auto _ : state) {
      for (auto& p : planes) p->gotoAndStop(1 + (p->currentFrame() + frame) % 72);  // aircraft keep turning
      renderer.draw(stage);
      SDL_RenderFlush(sdl);
      ++frame;
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RenderFrame)
    ->Args({1024, 768})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// From nothing to the first presented frame of the real backend, with every catalog picture
// on the stage (so each is loaded) and a line of text.
void BM_StartupToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string assets = std::string(ATC_BUILD_DIR) + "/assets";
  std::string store = tempFolder() + "/store";
  for (auto _ : state) {
    sdl::SdlAppOptions options;
    options.assetFolder = assets;
    options.storeFolder = store;
    options.maxFrames = 0;
    sdl::SdlApp app(options);
    app.run([](Platform& p) {
      auto root = std::make_shared<Sprite>();
      for (const auto& name : p.catalog.names()) root->addChild(std::make_shared<Clip>(p.catalog, name));
      auto t = std::make_shared<TextField>();
      t->text = "Ready";
      root->addChild(t);
      return root;
    });
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

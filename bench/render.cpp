// One frame drawn by the software renderer without a window: a 1024 x 768 background, 60
// turned aircraft, 60 labels and a bar of text. Also the time from start to the first
// drawn frame of the real backend (dummy video and audio drivers, the build's assets).
//
// Then the game's own frames at 1024 x 768 (GameOnScreen.h: a frame is the game's logic and
// its picture, timed in thread processor time; counters worst_ms, worst_at (which frame was
// the worst, counted from 0) and p99_ms): each weather from the frames before it starts to
// well into it, the first frame of each airport's shift (from the tap that opens it to its
// first picture), and minutes of play at every airport and in every challenge.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "GameOnScreen.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Catalog.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/image/PngFile.h"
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
  Image picture{.width = w, .height = h};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture.pixels.push_back(argb(x, y, w, h));
  PngFile::write(picture, file);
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

// ---- the game's frames

void reportFrames(benchmark::State& state, const bench::FrameCosts& costs) {
  state.counters["worst_ms"] = costs.worst();
  state.counters["worst_at"] = costs.worstAt();
  state.counters["p99_ms"] = costs.within(0.99);
  if (!costs.wallMs.empty()) state.counters["worst_wall_ms"] = costs.worstWall();
}

// A weather of a career shift with weather on: the shift is played (and drawn) for 1.5 s,
// as long in real time as in the game (GameOnScreen::settle), its movement counter is set
// so that the next one-second check starts the weather, and every iteration is one frame
// from there on, the weather's start included.
void BM_WeatherFrame(benchmark::State& state, int airport, int movements) {
  bench::GameOnScreen game(std::map<std::string, std::string>{{"weather", "1"}});
  Level* level = game.openCareer(airport);
  if (!level) {
    state.SkipWithError("no shift");
    return;
  }
  for (int i = 0; i < 36; ++i) game.frame();
  game.settle();  // the second and a half of play before, in real time
  level->book.arrivals = movements;
  level->book.departures = 0;
  bench::FrameCosts costs;
  for (auto _ : state) game.frame(costs);
  reportFrames(state, costs);
}
// The hurricane with its flood (airport 3), about 50 s of it: clouds wrap back in many times.
BENCHMARK_CAPTURE(BM_WeatherFrame, hurricane, 3, 74)->Iterations(1200)->Unit(benchmark::kMillisecond);
// Airport 6's snow: the ground fading in for 10 s, then falling snow over it.
BENCHMARK_CAPTURE(BM_WeatherFrame, snow, 6, 78)->Iterations(720)->Unit(benchmark::kMillisecond);
// The sand storm, all of it: 3170 frames from its start to its end.
BENCHMARK_CAPTURE(BM_WeatherFrame, sandstorm, 4, 1)->Iterations(3200)->Unit(benchmark::kMillisecond);

// The first frame of a shift: from the level chooser's tap (the level is built) to the
// shift's first picture, in wall-clock time (its pictures are decoded by the library's
// workers meanwhile). Counters: build_ms (the level made), picture_ms (its first frame run
// and drawn), cpu_ms (the processor time of the frame's own thread).
void BM_FirstFrameOfShift(benchmark::State& state) {
  const int airport = static_cast<int>(state.range(0));
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  double build = 0, picture = 0, cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<bench::GameOnScreen>();
    Main& main = snapshot::prepareCareerShift(game->context(), airport);
    game->frame();  // the screen before, drawn
    state.ResumeTiming();
    const auto start = Clock::now();
    const double cpuStart = bench::threadCpuMs();
    snapshot::openCareerShift(main, airport);
    const auto built = Clock::now();
    game->frame();
    const auto end = Clock::now();
    cpu += bench::threadCpuMs() - cpuStart;
    state.PauseTiming();
    build += ms(built - start);
    picture += ms(end - built);
    game.reset();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["build_ms"] = build / n;
  state.counters["picture_ms"] = picture / n;
  state.counters["cpu_ms"] = cpu / n;
}
BENCHMARK(BM_FirstFrameOfShift)
    ->DenseRange(1, 6)
    ->ArgName("airport")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Three minutes of a career shift at each airport (weather on), played by the snapshot tool's
// simple controller once a second.
void BM_PlayFrames(benchmark::State& state) {
  const int airport = static_cast<int>(state.range(0));
  bench::GameOnScreen game(std::map<std::string, std::string>{{"weather", "1"}});
  Level* level = game.openCareer(airport);
  if (!level) {
    state.SkipWithError("no shift");
    return;
  }
  game.frame();
  bench::FrameCosts costs;
  int frame = 0;
  for (auto _ : state) {
    game.frame(costs);
    if (++frame % 24 == 0 && !level->paused)
      for (auto& a : level->pool.aircraft)
        if (a && a->active) snapshot::sendOn(*a);
  }
  reportFrames(state, costs);
}
BENCHMARK(BM_PlayFrames)
    ->DenseRange(1, 6)
    ->ArgName("airport")
    ->Iterations(3 * 60 * 24)
    ->Unit(benchmark::kMillisecond);

// A minute of each challenge from its start, left to play itself.
void BM_ChallengeFrames(benchmark::State& state, const char* key) {
  bench::GameOnScreen game;
  auto root = std::make_shared<DidevavozER>(game.host().platform());
  game.host().stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(game.host().platform().date);
  main.nextEvent(nullptr, key);
  if (!dynamic_cast<Level*>(main.gameState.get())) {
    state.SkipWithError("no challenge");
    return;
  }
  game.frame();
  bench::FrameCosts costs;
  for (auto _ : state) game.frame(costs);
  reportFrames(state, costs);
}
#define CHALLENGE_FRAMES(n)                                           \
  BENCHMARK_CAPTURE(BM_ChallengeFrames, challenge##n, "challenge" #n) \
      ->Iterations(60 * 24)                                           \
      ->Unit(benchmark::kMillisecond)
CHALLENGE_FRAMES(1);
CHALLENGE_FRAMES(2);
CHALLENGE_FRAMES(3);
CHALLENGE_FRAMES(4);
CHALLENGE_FRAMES(5);
CHALLENGE_FRAMES(6);
CHALLENGE_FRAMES(7);
CHALLENGE_FRAMES(8);
CHALLENGE_FRAMES(9);
CHALLENGE_FRAMES(11);
CHALLENGE_FRAMES(12);

}  // namespace

BENCHMARK_MAIN();

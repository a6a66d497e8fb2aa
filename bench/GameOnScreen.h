#pragma once
// The game on the headless backend (virtual clock, seeded), drawn by SDL's software renderer
// into a surface of the real window's pixel format, as a window at that size draws it: the
// render benchmarks' scene. A frame is one display frame of game logic and its drawing;
// its cost is the thread's processor time, so a busy machine does not count against it,
// and its wall-clock time is kept beside it, which counts what the frame waited for when it
// shared work out to the picture library's workers.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CareerShift.h"
#include "Screens.h"
#include "ThreadCpu.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlRenderer.h"

namespace bench {

inline double threadCpuMs() {
  return threadCpuSeconds() * 1e3;
}

// Frame costs seen so far: their mean and the worst; with the wall-clock time of each, when
// recorded (a frame may hand work to the picture library's workers).
struct FrameCosts {
  std::vector<double> ms;
  std::vector<double> wallMs;
  void add(double v) { ms.push_back(v); }
  void add(double v, double wall) {
    ms.push_back(v);
    wallMs.push_back(wall);
  }
  double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
  double worstWall() const { return wallMs.empty() ? 0 : *std::max_element(wallMs.begin(), wallMs.end()); }
  // Which frame (counted from 0) cost the most.
  double worstAt() const {
    return ms.empty() ? 0 : static_cast<double>(std::max_element(ms.begin(), ms.end()) - ms.begin());
  }
  double mean() const {
    double sum = 0;
    for (double v : ms) sum += v;
    return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
  }
  // The cost that `share` of the frames stay within (0.99: the 99th percentile).
  double within(double share) const {
    if (ms.empty()) return 0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const size_t i =
        std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())));
    return sorted[i];
  }
};

class GameOnScreen {
 public:
  explicit GameOnScreen(std::map<std::string, std::string> options = {}, int width = 1024, int height = 768)
      : host_(hostOptions(width, height)), ctx_{host_, 1, std::move(options)} {
    // X11 and the dummy driver give a 32-bit window surface without alpha.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (sdl_) {
      const std::string folder = host_.catalog().folder();
      renderer_ = std::make_unique<platform::sdl::Renderer>(sdl_, host_.catalog(), folder + "/fonts",
                                                            &host_.log(), surface_, &host_.platform().images);
    }
  }
  ~GameOnScreen() {
    host_.stage().removeAllChildren();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  GameOnScreen(const GameOnScreen&) = delete;
  GameOnScreen& operator=(const GameOnScreen&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  platform::HeadlessPlatform& host() { return host_; }
  snapshot::ScreenContext& context() { return ctx_; }
  platform::sdl::Renderer& renderer() { return *renderer_; }

  // The career shift of `airport` opened the way the snapshot tool opens it (with this
  // scene's options); nullptr when there is none.
  Level* openCareer(int airport) {
    return ok() ? snapshot::openCareerShift(snapshot::prepareCareerShift(ctx_, airport), airport) : nullptr;
  }
  // Draws the stage as the window would (the frame's picture is complete when it returns).
  void draw() {
    renderer_->draw(host_.stage());
    SDL_RenderFlush(sdl_);
  }
  // Lets the wall-clock time pass that the frames run so far would take in the game (these
  // frames run far faster than real time): the pictures the screen keeps are decoded by the
  // library's workers and made ready by the renderer over drawn frames, the game standing
  // still meanwhile.
  void settle() {
    auto& images = host_.platform().images;
    for (int wait = 0; wait < 1000; ++wait) {
      bool all = true;
      for (const auto& set : images.kept())
        for (const auto& path : set->paths) {
          bool failed = false;
          if (!images.decodedNow(path, failed) && !failed) all = false;
        }
      if (all) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int i = 0; i < 48; ++i) draw();
  }
  // One display frame of the game and its picture; the processor time it took, in ms.
  double frame() {
    const auto wallStart = std::chrono::steady_clock::now();
    const double start = threadCpuMs();
    host_.runFrames(1);
    draw();
    const double cost = threadCpuMs() - start;
    lastWallMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return cost;
  }
  // One frame, its processor time and wall-clock time added to `costs`.
  void frame(FrameCosts& costs) {
    const double cost = frame();
    costs.add(cost, lastWallMs_);
  }

 private:
  static platform::HeadlessOptions hostOptions(int width, int height) {
    platform::HeadlessOptions o;
    o.screenWidth = width;
    o.screenHeight = height;
    o.decodeAhead = true;  // as the real backend decodes
    return o;
  }

  double lastWallMs_ = 0;
  platform::HeadlessPlatform host_;
  snapshot::ScreenContext ctx_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<platform::sdl::Renderer> renderer_;
};

}  // namespace bench

#pragma once
// The real backend: a window, the renderer, audio, input and the life cycle, and every
// platform service the game gets. run() puts the game's root on the stage and runs the
// 24 fps loop until the window is closed or the game asks to exit.
#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/FramePacer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {
class PictureFiles;
}

namespace platform::sdl {

class Renderer;
class MixerSound;
class InputRouter;

struct SdlAppOptions {
  std::string title = "Tower Shift";
  int width = 1024;  // window size on a desktop (a device is always full screen)
  int height = 768;
  std::string assetFolder;  // empty: $ATC_ASSET_DIR, else assets/ beside the executable (or above it)
  std::string storeFolder;  // empty: the user's preference folder
  int maxFrames = -1;       // stop after this many display frames (tools and tests); -1 never
  // Each pass of the loop runs at most one display frame, never catching up on a late wall
  // clock: tests that look at what each frame drew or which events it saw stay exact on a
  // busy machine. The game runs with catch-up.
  bool oneFramePerPass = false;
  // Called once, right after the first frame has been presented.
  std::function<void()> onFirstFrame;
};

// The largest window of the requested shape, at most width x height, that fits a screen
// of screenWidth x screenHeight, so that a desktop smaller than the design shows the whole
// field; an unknown screen (a side of 0 or less) keeps the request.
struct WindowSize {
  int width;
  int height;
};
WindowSize fitWindow(int width, int height, int screenWidth, int screenHeight);

class SdlApp {
 public:
  explicit SdlApp(SdlAppOptions options = {});
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // False when the window or the renderer could not be made (the reason is logged).
  bool ok() const { return ok_; }
  Platform& platform() { return *platform_; }
  Stage& stage() { return *stage_; }
  Renderer& renderer() { return *renderer_; }
  // Whether the software renderer draws into the window's own surface (no GPU renderer).
  bool drawsIntoWindowSurface() const { return windowSurface_ != nullptr; }
  SDL_Window* window() const { return window_; }
  const std::string& assetFolder() const { return assetFolder_; }
  // Frames drawn and presented so far (a frame that changes nothing is skipped).
  int64_t framesDrawn() const { return framesDrawn_; }

  // Adds the root made by `makeRoot` to the stage and runs the loop; the exit code. With
  // ATC_EXIT_AFTER_FIRST_FRAME=1 in the environment it prints "first frame presented" once
  // the first picture is on the screen and returns (start-up is timed that way).
  int run(std::function<std::shared_ptr<DisplayObject>(Platform&)> makeRoot);
  // Draws the stage now and writes the picture as PNG.
  bool renderToPng(const std::string& path);

  // Where the assets are: `explicitFolder`, else $ATC_ASSET_DIR, else the first of
  // <exe dir>/assets, its parent's assets, ... that holds catalog.json.
  static std::string findAssetFolder(const std::string& explicitFolder);

 private:
  void updateOutputSize();
  void drawFrame();
  // The software renderer, drawing into the window's surface.
  void makeSoftwareRenderer();
  // One pass of the loop: input, due frames and timers, a new picture when the scene
  // changed. With `wait`, it first sleeps until the next frame falls due, waking early for
  // input. False once the loop is to end.
  bool pass(bool wait);
  // The end of the run: the root leaves the stage.
  void finish();
#ifdef __EMSCRIPTEN__
 public:
  static void webPass(void* app);

 private:
  double stageScaleX_ = 1, stageScaleY_ = 1;  // canvas pixels per stage pixel
#endif

  SdlAppOptions options_;
  bool ok_ = false;
  std::string assetFolder_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Surface* windowSurface_ = nullptr;  // the software renderer's target, the window's own

  Log log_;
  Scheduler scheduler_;
  Random random_;
  DateSource date_;
  Lifecycle lifecycle_;
  Catalog catalog_;
  std::unique_ptr<PictureFiles> images_;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<MixerSound> sound_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<StoreService> stores_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<InputRouter> input_;
  std::shared_ptr<DisplayObject> root_;
  FramePacer pacer_;
  double stepWall_ = 0;
  bool screenSaverOff_ = false;
  bool textInputOn_ = false;
  bool hangUpHandled_ = false;
  uint64_t lastScene_ = 0;  // the scene key of the last frame drawn
  int64_t framesDrawn_ = 0;
  double lastGiveBack_ = 0;  // wall time the heap last gave its free memory back
};

}  // namespace platform::sdl

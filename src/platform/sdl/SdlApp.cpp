#include "platform/sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/display/TextField.h"
#include "platform/image/PictureFiles.h"
#include "platform/image/PictureMemory.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/MixerSound.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/sdl/web/BrowserLinkOpener.h"
#include "platform/sdl/web/FetchHttpClient.h"
#include "platform/sdl/web/WebPage.h"
#include "platform/store/FileMedium.h"
#include "platform/store/LoopWriter.h"
#endif

namespace platform::sdl {

namespace {

#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE) || defined(__EMSCRIPTEN__)
constexpr bool kDevice = true;  // the browser build is made for tablets and phones
#else
constexpr bool kDevice = false;
#endif
#ifdef __EMSCRIPTEN__
constexpr bool kWeb = true;  // the page fills the screen itself: no full-screen window
#else
constexpr bool kWeb = false;
#endif

#if defined(__aarch64__) || defined(__arm__)
constexpr const char* kArchitecture = "ARM";
#else
constexpr const char* kArchitecture = "x86";
#endif

// How often the heap gives its free memory back (it takes a millisecond or two), and the
// time to the next frame that a pass must have to spare for it.
constexpr double kGiveBackEveryMs = 10000;
constexpr int kGiveBackSlackMs = 10;

uint64_t clockSeed() {
  auto t = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return t ^ (static_cast<uint64_t>(SDL_GetPerformanceCounter()) << 1);
}

double wallMs() {
  return static_cast<double>(SDL_GetTicks64());
}

// SDL_RENDER_DRIVER=software (the hint) asks for the software renderer.
bool softwareAsked() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && SDL_strcasecmp(driver, "software") == 0;
}

bool isSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A closed terminal (SIGHUP) ends the run like SIGINT and SIGTERM, which SDL turns into a
// quit event: the loop ends and the game's end of run flushes the store.
volatile std::sig_atomic_t hangUp = 0;
void onHangUp(int) {
  hangUp = 1;
}

#ifdef __EMSCRIPTEN__
SdlApp* gWebApp = nullptr;  // the app whose loop the browser runs
#endif

}  // namespace

std::string SdlApp::findAssetFolder(const std::string& explicitFolder) {
  if (!explicitFolder.empty()) return explicitFolder;
  if (const char* env = std::getenv("ATC_ASSET_DIR"); env && *env) return env;
  namespace fs = std::filesystem;
  std::string first;
  if (char* base = SDL_GetBasePath()) {
    fs::path dir = base;
    SDL_free(base);
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
      fs::path candidate = dir / "assets";
      if (first.empty()) first = candidate.string();
      std::error_code ec;
      if (fs::is_regular_file(candidate / "catalog.json", ec)) return candidate.string();
      fs::path parent = dir.parent_path();
      if (parent == dir) break;
      dir = parent;
    }
  }
  return first.empty() ? "assets" : first;
}

WindowSize fitWindow(int width, int height, int screenWidth, int screenHeight) {
  if (width <= 0 || height <= 0 || screenWidth <= 0 || screenHeight <= 0) return {width, height};
  double scale =
      std::min({1.0, static_cast<double>(screenWidth) / width, static_cast<double>(screenHeight) / height});
  if (scale >= 1.0) return {width, height};
  return {std::max(1, static_cast<int>(std::floor(width * scale))),
          std::max(1, static_cast<int>(std::floor(height * scale)))};
}

SdlApp::SdlApp(SdlAppOptions options) : options_(std::move(options)), random_(clockSeed()), catalog_(&log_) {
  PictureMemory::giveLargeBlocksBack();
  assetFolder_ = findAssetFolder(options_.assetFolder);
  lifecycle_.isDevice = kDevice;
  lifecycle_.architecture = kArchitecture;

  // Touches are followed as touches; the mouse events SDL makes from them are skipped.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  struct sigaction was {};
  if (::sigaction(SIGHUP, nullptr, &was) == 0 && was.sa_handler == SIG_DFL) {  // not under nohup
    struct sigaction on {};
    on.sa_handler = onHangUp;
    sigemptyset(&on.sa_mask);
    hangUpHandled_ = ::sigaction(SIGHUP, &on, nullptr) == 0;
  }
  // The software renderer draws into the window's own surface, which then needs nothing of
  // a GPU stack: without this hint SDL may make that surface a texture of a GPU renderer.
  // A GPU renderer loads what it needs itself.
  const bool software = softwareAsked();
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    log_.write(std::string("sdl: cannot start video: ") + SDL_GetError());
  } else {
    TTF_Init();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kDevice && !kWeb) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowSize size{options_.width, options_.height};
    SDL_Rect usable{};
    if (!kDevice && SDL_GetDisplayUsableBounds(0, &usable) == 0)
      size = fitWindow(options_.width, options_.height, usable.w, usable.h);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (!window_) log_.write(std::string("sdl: cannot open a window: ") + SDL_GetError());
    SDL_StopTextInput();  // started again while a text field has the focus
  }
  if (window_) {
    if (!software) {
      sdlRenderer_ = SDL_CreateRenderer(window_, -1, 0);
      // Software after all (no GPU renderer here): drawn into the window's surface below.
      if (sdlRenderer_ && isSoftware(sdlRenderer_)) {
        SDL_DestroyRenderer(sdlRenderer_);
        sdlRenderer_ = nullptr;
      }
    }
    if (!sdlRenderer_) makeSoftwareRenderer();
    if (!sdlRenderer_) log_.write(std::string("sdl: cannot make a renderer: ") + SDL_GetError());
  }

  std::string catalogPath = assetFolder_ + "/catalog.json";
  std::string error;
  if (!catalog_.loadFile(catalogPath, &error))
    log_.write("assets: cannot read " + catalogPath + ": " + error);

  int w = options_.width, h = options_.height;
  if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  lifecycle_.fullScreenWidth = w;
  lifecycle_.fullScreenHeight = h;
  images_ = std::make_unique<PictureFiles>(&log_, -1);
  stage_ = std::make_shared<Stage>(scheduler_, w, h);
  sound_ = std::make_unique<MixerSound>(scheduler_, assetFolder_ + "/sounds", &log_);
#ifdef __EMSCRIPTEN__
  http_ = std::make_unique<FetchHttpClient>(scheduler_, &log_);
  links_ = std::make_unique<BrowserLinkOpener>(&log_);
#else
  http_ = std::make_unique<CurlHttpClient>(scheduler_, &log_);
  links_ = std::make_unique<SystemLinkOpener>(&log_);
#endif

  std::string storeFolder = options_.storeFolder;
#ifdef __EMSCRIPTEN__
  if (storeFolder.empty()) storeFolder = WebPage::storeFolder();
#endif
  if (storeFolder.empty()) {
    if (char* pref = SDL_GetPrefPath("TowerShift", "TowerShift")) {
      storeFolder = pref;
      SDL_free(pref);
    } else {
      storeFolder = "saved";
      log_.write(std::string("store: no preference folder (") + SDL_GetError() + "); using ./saved");
    }
  }
#ifdef __EMSCRIPTEN__
  // The browser's storage holds the folder's files (web/page.js copies each change there);
  // with no threads in the page, the loop itself writes them, between frames.
  stores_ = std::make_unique<StoreService>(
      storeFolder,
      [storeFolder](const std::string& name) {
        return std::make_shared<FileMedium>(storeFolder + "/" + name + ".json");
      },
      std::make_shared<LoopWriter>(scheduler_), &log_, &scheduler_);
#else
  stores_ = std::make_unique<StoreService>(storeFolder, &log_, &scheduler_);
#endif
  platform_ = std::make_unique<Platform>(Platform{scheduler_, random_, date_, log_, *stage_, catalog_,
                                                  *images_, *sound_, *http_, *links_, *stores_, lifecycle_});
  input_ = std::make_unique<InputRouter>(*stage_, lifecycle_);
  if (sdlRenderer_) {
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, catalog_, assetFolder_ + "/fonts", &log_,
                                           windowSurface_, images_.get());
    updateOutputSize();
    ok_ = true;
  }
}

void SdlApp::makeSoftwareRenderer() {
  windowSurface_ = SDL_GetWindowSurface(window_);
  sdlRenderer_ = windowSurface_ ? SDL_CreateSoftwareRenderer(windowSurface_) : nullptr;
  if (!sdlRenderer_) windowSurface_ = nullptr;
}

SdlApp::~SdlApp() {
  stage_->removeAllChildren();
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  sound_.reset();
  http_.reset();
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
  if (hangUpHandled_) std::signal(SIGHUP, SIG_DFL);
}

void SdlApp::updateOutputSize() {
  if (!sdlRenderer_ || !window_) return;
  if (windowSurface_) {
    // A new window size gives the window a new surface: the renderer is made again for it
    // (its pictures come back from the picture library as they are drawn).
    SDL_Surface* now = SDL_GetWindowSurface(window_);
    if (now && now != windowSurface_) {
      renderer_.reset();
      SDL_DestroyRenderer(sdlRenderer_);
      sdlRenderer_ = nullptr;
      makeSoftwareRenderer();
      if (!sdlRenderer_) {
        log_.write(std::string("sdl: cannot draw into the resized window: ") + SDL_GetError());
        lifecycle_.exitRequested = true;
        return;
      }
      renderer_ = std::make_unique<Renderer>(sdlRenderer_, catalog_, assetFolder_ + "/fonts", &log_,
                                             windowSurface_, images_.get());
    }
  }
  int w = 0, h = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (w <= 0 || h <= 0) return;
#ifdef __EMSCRIPTEN__
  // The page's stage keeps the size it started with, and its picture is stretched over
  // the canvas as it turns and resizes: the game scales its design space once on a device.
  stageScaleX_ = static_cast<double>(w) / stage_->stageWidth();
  stageScaleY_ = static_cast<double>(h) / stage_->stageHeight();
  renderer_->setOutputScale(stageScaleX_, stageScaleY_);
  input_->setOutput(stage_->stageWidth(), stage_->stageHeight(), ww, wh);
  WebPage::showing(stage_.get(), stageScaleX_, stageScaleY_);
  return;
#endif
  input_->setOutput(w, h, ww, wh);
  lifecycle_.fullScreenWidth = w;
  lifecycle_.fullScreenHeight = h;
  if (w != stage_->stageWidth() || h != stage_->stageHeight()) stage_->resize(w, h);
}

void SdlApp::drawFrame() {
  renderer_->draw(*stage_);
  if (windowSurface_) {
    SDL_RenderFlush(sdlRenderer_);
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_RenderPresent(sdlRenderer_);
  }
  ++framesDrawn_;
}

bool SdlApp::renderToPng(const std::string& path) {
  if (!renderer_) return false;
  return renderer_->renderToPng(*stage_, path);
}

int SdlApp::run(std::function<std::shared_ptr<DisplayObject>(Platform&)> makeRoot) {
  if (!ok_) return 1;
  root_ = makeRoot ? makeRoot(*platform_) : nullptr;
  if (root_) stage_->addChild(root_);

  drawFrame();
  lastScene_ = renderer_->sceneKey(*stage_);
  if (options_.onFirstFrame) options_.onFirstFrame();
  // For timing start-up from outside: the first picture is on the screen, say so and stop.
  if (const char* exit = std::getenv("ATC_EXIT_AFTER_FIRST_FRAME"); exit && std::string(exit) == "1") {
    std::fputs("first frame presented\n", stdout);
    std::fflush(stdout);
    finish();
    return 0;
  }

  pacer_ = FramePacer(wallMs());
  stepWall_ = wallMs();
#ifdef __EMSCRIPTEN__
  // A device app is activated as it opens: a page that opens shown is too.
  if (WebPage::shown()) lifecycle_.activated.emit();
  WebPage::firstFrame();
  gWebApp = this;
  // The browser calls each pass before it paints; this call does not return.
  emscripten_set_main_loop_arg(&SdlApp::webPass, this, 0, 1);
#else
  while (pass(true)) {
  }
  finish();
#endif
  return 0;
}

#ifdef __EMSCRIPTEN__
void SdlApp::webPass(void* app) {
  auto* self = static_cast<SdlApp*>(app);
  const double started = emscripten_get_now();
  const int64_t drawn = self->framesDrawn_;
  const bool goOn = self->pass(false);
  WebPage::passTimed(emscripten_get_now() - started, self->framesDrawn_ != drawn);
  if (goOn) return;
  gWebApp = nullptr;
  emscripten_cancel_main_loop();
  self->finish();
  // The game ended itself (the back key): the page leaves it. A page being closed or
  // reloaded goes its own way.
  if (self->lifecycle_.exitRequested) WebPage::leave();
}
#endif

void SdlApp::finish() {
  if (root_) stage_->removeChild(root_.get());
  root_.reset();
}

bool SdlApp::pass(bool wait) {
  auto done = [&] { return options_.maxFrames >= 0 && scheduler_.framesRun() >= options_.maxFrames; };
  if (lifecycle_.exitRequested || done()) return false;
  bool quit = false;
  bool dirty = false;  // something may have changed on the screen
  bool force = false;  // the window needs a new picture whatever the scene
  // Sleep until the next frame falls due, waking early for input.
  double deadline = stepWall_ + (scheduler_.nextFrameTime() - scheduler_.now());
  int waitMs = wait ? std::max(0, static_cast<int>(deadline - wallMs())) : 0;
  // Now and then, with time to spare before the next frame, what the heap holds free (a
  // closed shift's, the decoding threads' scratch) goes back to the system.
  if (waitMs >= kGiveBackSlackMs && wallMs() - lastGiveBack_ >= kGiveBackEveryMs) {
    PictureMemory::giveFreedBack();
    lastGiveBack_ = wallMs();
    waitMs = std::max(0, static_cast<int>(deadline - lastGiveBack_));
  }
  SDL_Event e;
  bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) : SDL_PollEvent(&e);
  while (got) {
    if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) {
      quit = true;
    } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                             e.window.event == SDL_WINDOWEVENT_RESIZED)) {
      updateOutputSize();
      force = true;
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
      force = true;
    }
    if (input_->handle(e)) dirty = true;
    got = SDL_PollEvent(&e);
  }
  if (hangUp) quit = true;
  if (quit || lifecycle_.exitRequested) return false;

  int64_t framesBefore = scheduler_.framesRun();
  stepWall_ = wallMs();
  // Catching up runs frame by frame, so that an exit request or a run capped at a number of
  // frames ends on the frame that asked for it.
  double target = scheduler_.now() + pacer_.step(stepWall_);
  if (options_.oneFramePerPass) target = std::min(target, scheduler_.nextFrameTime());
  while (scheduler_.nextFrameTime() <= target && !lifecycle_.exitRequested && !done())
    scheduler_.runFrames(1);
  if (!lifecycle_.exitRequested && !done()) scheduler_.advance(target - scheduler_.now());
  if (scheduler_.framesRun() != framesBefore) dirty = true;

  if (lifecycle_.keepAwake != screenSaverOff_) {
    screenSaverOff_ = lifecycle_.keepAwake;
#ifdef __EMSCRIPTEN__
    WebPage::keepAwake(screenSaverOff_);
#else
    if (screenSaverOff_)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
#endif
  }
  TextField* focus = stage_->focus();
  bool wantText = focus && focus->input;
  if (wantText != textInputOn_) {
    textInputOn_ = wantText;
    if (wantText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
    // A phone types through a field of the page, placed over the game's field.
    Rect box = wantText ? focus->bounds() : Rect{};
    WebPage::textEntry(wantText, box.x * stageScaleX_, box.y * stageScaleY_, box.w * stageScaleX_,
                       box.h * stageScaleY_);
#endif
  }
  // A frame that changed nothing on the screen is neither drawn nor presented.
  bool drawn = false;
  if (dirty || force) {
    const uint64_t key = renderer_->sceneKey(*stage_);
    drawn = force || key != lastScene_;
    if (drawn) drawFrame();
    lastScene_ = key;
  }
  if (!drawn) renderer_->idle();
  return !lifecycle_.exitRequested && !done();
}

}  // namespace platform::sdl

#ifdef __EMSCRIPTEN__
// One pass now, for the page: a hidden page gets no animation frames, so the page runs the
// pass that sees it hidden (or closing) itself.
extern "C" EMSCRIPTEN_KEEPALIVE void atc_web_pass() {
  if (platform::sdl::gWebApp) platform::sdl::SdlApp::webPass(platform::sdl::gWebApp);
}
#endif

/*
 * Runs whole SdlApp sessions against a small asset folder written afresh for each test, and checks
 * what each run leaves behind: frame counts, stage size, window pixels, stored data and log lines.
 * Most tests adjust the options, build an app from them, and pass run() a function that returns
 * the root. Inside that function a frame callback is hooked up, which acts at a chosen frame by
 * pushing an event, resizing the window or asking to exit. The callbacks write to locals of the
 * test by reference, so the checks read them once run() has returned.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "SdlTestFiles.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"

using namespace platform;
using platform::sdl::SdlApp;
using platform::sdl::SdlAppOptions;

namespace {

// The real backend on SDL's dummy video driver (a window without a screen) and dummy audio.
class SdlAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its drivers when its subsystems start, so both variables have to be in place
    // before a test builds its SdlApp.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(dir.path / "assets" / "sounds");
    std::filesystem::create_directories(dir.path / "store");
    ASSERT_TRUE(sdltest::writePng(dir.file("assets/red.png"), 20, 10, [](int, int) { return 0xFFFF0000u; }));
    ASSERT_TRUE(sdltest::writeWav(dir.file("assets/sounds/beep.wav"), 50, 600));
    // The one catalog entry gives the size of the picture written above, so "red" placed at (100,
    // 50) covers x 100 to 119 and y 50 to 59. The pixel checks further down rest on this.
    sdltest::writeText(dir.file("assets/catalog.json"),
                       R"({"assets": [{"name": "red", "images": ["red.png"], "width": 20, "height": 10}]})");
    options.assetFolder = dir.file("assets");
    options.storeFolder = dir.file("store");
    options.oneFramePerPass = true;  // frame counts and drawn frames exact under load
  }
  sdltest::TempDir dir;
  SdlAppOptions options;
};

TEST_F(SdlAppTest, RunsTheRootOnAWindowSizedStageForItsFrames) {
  int firstFrames = 0, frames = 0;
  bool wasAdded = false, wasRemoved = false;
  options.maxFrames = 3;
  options.onFirstFrame = [&] { ++firstFrames; };
  SdlApp app(options);
  ASSERT_TRUE(app.ok());
  app.platform().log.setQuiet(true);
  EXPECT_EQ(app.stage().stageWidth(), 1024);
  EXPECT_EQ(app.stage().stageHeight(), 768);
  EXPECT_EQ(app.platform().lifecycle.fullScreenWidth, 1024);
  EXPECT_TRUE(app.platform().catalog.has("red"));
  EXPECT_TRUE(app.platform().sound.has("beep"));
  EXPECT_EQ(app.platform().stores.folder(), dir.file("store"));
  Scope scope;
  int code = app.run([&](Platform& p) {
    auto root = std::make_shared<Sprite>();
    root->added.connect([&] { wasAdded = true; });
    root->removed.connect([&] { wasRemoved = true; });
    // Counts one call per frame, so a maxFrames of 3 must give exactly 3.
    p.scheduler.onFrame(scope, [&] { ++frames; });
    auto red = std::make_shared<Clip>(p.catalog, "red");
    red->x = 100;
    red->y = 50;
    root->addChild(red);
    return root;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(firstFrames, 1);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(wasAdded);
  EXPECT_TRUE(wasRemoved);  // taken off the stage when the loop ends
}

TEST_F(SdlAppTest, ExitRequestAndQuitEventEndTheLoop) {
  {
    SdlApp app(options);
    ASSERT_TRUE(app.ok());
    Scope scope;
    int frames = 0;
    app.run([&](Platform& p) {
      p.scheduler.onFrame(scope, [&] {
        // Asked for during the second frame: the count staying at 2 shows that no further frame
        // callback runs after the request.
        if (++frames == 2) p.lifecycle.exit();
      });
      return std::make_shared<Sprite>();
    });
    EXPECT_EQ(frames, 2);
  }
  {
    SdlApp app(options);
    ASSERT_TRUE(app.ok());
    Scope scope;
    int frames = 0;
    app.run([&](Platform& p) {
      p.scheduler.onFrame(scope, [&] {
        if (++frames == 1) {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          // The event is queued from inside the first frame's callback and must be handled before
          // a second one, which keeps the count at 1.
          SDL_PushEvent(&quit);
        }
      });
      return std::make_shared<Sprite>();
    });
    EXPECT_EQ(frames, 1);
  }
}

// A signal that asks the game to end (an interrupt, a termination, a closed terminal)
// ends the loop, and the root leaving the stage still writes the store. Each run is a
// child process, so a signal that kills it shows as a failure.
TEST_F(SdlAppTest, SignalsThatEndTheRunLetItFlush) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    // Forked before this test has built an app, so each child starts SDL for itself and the parent
    // never does.
    const pid_t child = ::fork();
    if (child == 0) {
      SdlApp app(options);
      // _exit skips destructors and exit handlers, so the child does not tear down its copy of the
      // fixture, whose folder the parent still reads. The exit codes tell the parent what
      // happened: 2 when the app did not start, 3 when the loop ended before the second frame, 0
      // when it got that far.
      if (!app.ok()) ::_exit(2);
      app.platform().log.setQuiet(true);
      Scope scope;
      int frames = 0;
      app.run([&](Platform& p) {
        auto root = std::make_shared<Sprite>();
        auto store = p.stores.open("S");
        store->data()->set("signal", sig);
        // The handler holds the store by shared pointer, so it is still there when the root leaves
        // the stage. This is the write the parent looks for, as the _exit that follows runs no
        // destructor that could do it later.
        root->removed.connect([store] { store->flushNow(); });
        p.scheduler.onFrame(scope, [&] {
          if (++frames == 2) std::raise(sig);
        });
        return root;
      });
      ::_exit(frames >= 2 ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // False when the signal killed the child instead of ending its loop; only then does WTERMSIG
    // have a meaning.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    Log log;
    log.setQuiet(true);
    StoreService stores(dir.file("store"), &log);
    // The passes share one store folder, but each saves its own signal number, so a value left by
    // an earlier pass cannot satisfy this check.
    EXPECT_EQ(stores.open("S")->data()->get("signal").asNumber(), sig);
  }
}

// Escape on a desktop ends the run as the device back key does: the loop stops and the
// root leaves the stage (where the game writes its store).
TEST_F(SdlAppTest, EscapeEndsTheLoopAndTheRootLeavesTheStage) {
  SdlApp app(options);
  ASSERT_TRUE(app.ok());
  Scope scope;
  int frames = 0;
  bool removed = false;
  app.run([&](Platform& p) {
    auto root = std::make_shared<Sprite>();
    root->removed.connect([&] { removed = true; });
    p.scheduler.onFrame(scope, [&] {
      if (++frames == 1) {
        SDL_Event esc{};
        esc.type = SDL_KEYDOWN;
        esc.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&esc);
      }
      if (frames > 50) p.lifecycle.exit();  // the test's own end, had Escape done nothing
    });
    return root;
  });
  EXPECT_EQ(frames, 1);
  // Escape has to go through the lifecycle's exit request, not merely stop the loop.
  EXPECT_TRUE(app.platform().lifecycle.exitRequested);
  EXPECT_TRUE(removed);
}

TEST_F(SdlAppTest, AFrameThatChangesNothingIsNeitherDrawnNorPresented) {
  // Frame by frame: what changes (or not) on the screen, and whether that frame is drawn.
  struct Step {
    const char* what;
    std::function<void(Clip&, TextField&, Shape&)> change;
    bool drawn;
  };
  // The order matters, as each step starts from what the earlier ones left. The field begins as
  // "12", so setting "12" changes nothing and the later "13" does; the last move counts as no
  // change only because the step before it hid the picture.
  const std::vector<Step> steps{
      {"nothing", [](Clip&, TextField&, Shape&) {}, false},
      {"a field set to the text it has", [](Clip&, TextField& t, Shape&) { t.text = "12"; }, false},
      {"a picture moved", [](Clip& c, TextField&, Shape&) { c.x += 1; }, true},
      {"nothing again", [](Clip&, TextField&, Shape&) {}, false},
      {"a text changed", [](Clip&, TextField& t, Shape&) { t.text = "13"; }, true},
      {"a text's colour changed", [](Clip&, TextField& t, Shape&) { t.format.color = 0xFF0000; }, true},
      {"a picture faded", [](Clip& c, TextField&, Shape&) { c.alpha = 0.5; }, true},
      {"a shape drawn",
       [](Clip&, TextField&, Shape& s) {
         s.fillRect({0, 0, 5, 5}, 0xFFFFFF);
       },
       true},
      {"a hidden picture moved", [](Clip& c, TextField&, Shape&) { c.visible = false; }, true},
      {"... and moved while hidden", [](Clip& c, TextField&, Shape&) { c.x += 10; }, false},
  };
  // One frame for each step.
  options.maxFrames = static_cast<int>(steps.size());
  SdlApp app(options);
  ASSERT_TRUE(app.ok());
  app.platform().log.setQuiet(true);
  Scope scope;
  std::vector<int64_t> drawnAfter;
  size_t step = 0;
  app.run([&](Platform& p) {
    auto root = std::make_shared<Sprite>();
    auto red = std::make_shared<Clip>(p.catalog, "red");
    auto text = std::make_shared<TextField>();
    text->text = "12";
    auto shape = std::make_shared<Shape>();
    root->addChild(red);
    root->addChild(text);
    root->addChild(shape);
    // The three objects are captured by value: the locals end when this function returns, while
    // the callback goes on using them in later frames.
    p.scheduler.onFrame(scope, [&, red, text, shape] {
      // Read before the step is applied, so entry i is the count before step i and entry i + 1
      // includes whatever step i caused. The first steps, not drawn, not drawn, drawn, give 1, 1,
      // 1, 2.
      drawnAfter.push_back(app.framesDrawn());
      if (step < steps.size()) steps[step++].change(*red, *text, *shape);
    });
    return root;
  });
  // The last step has no later callback to read its result, so the final count is taken after the
  // loop. That makes one entry more than there are steps.
  drawnAfter.push_back(app.framesDrawn());
  ASSERT_EQ(drawnAfter.size(), steps.size() + 1);
  EXPECT_EQ(drawnAfter[0], 1);  // the first picture
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(drawnAfter[i + 1] - drawnAfter[i], steps[i].drawn ? 1 : 0) << steps[i].what;
}

TEST_F(SdlAppTest, WindowResizeResizesTheStage) {
  options.maxFrames = 4;
  SdlApp app(options);
  ASSERT_TRUE(app.ok());
  Scope scope;
  int resized = 0;
  // Connected once the app is built, so only a resize during the run is counted.
  app.stage().resized.connect([&] { ++resized; });
  int frames = 0;
  app.run([&](Platform& p) {
    p.scheduler.onFrame(scope, [&] {
      // Done in the first of four frames, which leaves the loop later passes in which to notice
      // the new size.
      if (++frames == 1) SDL_SetWindowSize(app.window(), 1280, 720);
    });
    return std::make_shared<Sprite>();
  });
  EXPECT_EQ(app.stage().stageWidth(), 1280);
  EXPECT_EQ(app.stage().stageHeight(), 720);
  EXPECT_EQ(app.platform().lifecycle.fullScreenWidth, 1280);
  EXPECT_EQ(app.platform().lifecycle.fullScreenHeight, 720);
  // Width and height both change, yet the stage signals once.
  EXPECT_EQ(resized, 1);
}

TEST_F(SdlAppTest, TheSoftwareRendererDrawsIntoTheWindowsOwnSurfaceAlsoAfterAResize) {
  options.maxFrames = 4;
  SdlApp app(options);
  ASSERT_TRUE(app.ok());
  EXPECT_TRUE(app.drawsIntoWindowSurface()) << "the dummy driver has no GPU renderer";
  EXPECT_TRUE(app.renderer().drawsDirectly());
  // Asks for the surface on every call, because SDL makes a window's surface invalid when the
  // window is resized. The pitch is in bytes, so the row is found through a byte pointer, and the
  // mask leaves the top byte out of the comparison.
  auto redAt = [&](int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(app.window());
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    return (row[x] & 0xFFFFFF) == 0xFF0000;
  };
  Scope scope;
  int frames = 0;
  bool redBefore = false;
  app.run([&](Platform& p) {
    p.scheduler.onFrame(scope, [&] {
      if (++frames == 1) {
        // The first picture is already drawn when the first callback runs, so the pixel can be
        // read here, before the resize.
        redBefore = redAt(105, 55);
        SDL_SetWindowSize(app.window(), 1280, 720);
      }
    });
    auto red = std::make_shared<Clip>(p.catalog, "red");
    red->x = 100;
    red->y = 50;
    return red;
  });
  EXPECT_TRUE(redBefore);
  EXPECT_TRUE(app.drawsIntoWindowSurface());
  EXPECT_TRUE(app.renderer().drawsDirectly());
  EXPECT_EQ(SDL_GetWindowSurface(app.window())->w, 1280);
  EXPECT_EQ(app.stage().stageWidth(), 1280);
  // The clip has not changed since the first frame, so the resize alone must bring about this
  // drawing.
  EXPECT_TRUE(redAt(105, 55)) << "drawn again into the new surface";
}

TEST_F(SdlAppTest, OnlyTheSoftwareRendererAskedForTurnsTheFramebufferHintOff) {
  // (SDL forgets its hints when it quits: asked while each app lives.)
  unsetenv("SDL_RENDER_DRIVER");
  {
    SdlApp app(options);
    EXPECT_EQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), nullptr) << "left to a GPU renderer";
  }
  setenv("SDL_RENDER_DRIVER", "software", 1);
  {
    SdlApp app(options);
    ASSERT_TRUE(app.ok());
    EXPECT_TRUE(app.drawsIntoWindowSurface());
    // Read inside the app's block, and tested for null before a string is made of it.
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    EXPECT_TRUE(hint && std::string(hint) == "0");
  }
  // The environment outlasts the fixture and SetUp does not reset this variable, so it is cleared
  // for the tests that follow.
  unsetenv("SDL_RENDER_DRIVER");
}

TEST_F(SdlAppTest, RenderToPngShowsTheStage) {
  options.maxFrames = 1;
  SdlApp app(options);
  ASSERT_TRUE(app.ok());
  app.run([](Platform& p) {
    auto red = std::make_shared<Clip>(p.catalog, "red");
    red->x = 100;
    red->y = 50;
    return red;
  });
  // The root given to run() left the stage when the loop ended, so a second clip is put there for
  // the saved picture.
  auto red = std::make_shared<Clip>(app.platform().catalog, "red");
  red->x = 100;
  red->y = 50;
  app.stage().addChild(red);
  std::string file = dir.file("shot.png");
  ASSERT_TRUE(app.renderToPng(file));
  SDL_Surface* s = IMG_Load(file.c_str());
  ASSERT_NE(s, nullptr);
  // Converted to a known layout first, since a loaded PNG may come in another pixel format and the
  // reads below take 32-bit ARGB.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  ASSERT_NE(argb, nullptr);
  auto at = [&](int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch)[x];
  };
  EXPECT_EQ(argb->w, 1024);
  EXPECT_EQ(at(110, 55), 0xFFFF0000u);
  // Ten pixels left of the picture: the bare stage is saved as opaque black.
  EXPECT_EQ(at(90, 55), 0xFF000000u);
  SDL_FreeSurface(argb);
}

TEST_F(SdlAppTest, AMissingCatalogIsLoggedAndTheAppStillRuns) {
  options.assetFolder = dir.file("nowhere");
  options.maxFrames = 1;
  SdlApp app(options);
  ASSERT_TRUE(app.ok());
  // Checked before run(), so the missing catalog is already reported while the app is being built,
  // and ok() still holds.
  EXPECT_TRUE(app.platform().log.contains("cannot read"));
  // With no function to make a root, the loop still runs its one frame and returns 0.
  EXPECT_EQ(app.run(nullptr), 0);
}

TEST(SdlAppFolders, AssetFolderComesFromTheOptionThenTheEnvironment) {
  EXPECT_EQ(SdlApp::findAssetFolder("/given"), "/given");
  setenv("ATC_ASSET_DIR", "/from/env", 1);
  EXPECT_EQ(SdlApp::findAssetFolder(""), "/from/env");
  unsetenv("ATC_ASSET_DIR");
  // With neither an option nor the variable, some folder is still named; which one is left open
  // here.
  EXPECT_FALSE(SdlApp::findAssetFolder("").empty());
}

}  // namespace

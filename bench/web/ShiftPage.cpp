// The browser build's frame-time run: the game as the page runs it, taken straight into a
// busy shift with weather (airport 3 at its busiest traffic, endurance, its hurricane
// raining over the field: the counters start at 72 movements, and the shift's first three
// minutes run at once, unseen, so that its traffic has built up), for bench/web/frames.mjs
// to time in the browser. Built into build/web/bench-site by the browser build only.
#include <emscripten.h>

#include <memory>

#include "DidevavozER.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "platform/sdl/SdlApp.h"
#include "tools/UserProfile.h"

namespace {

struct Start {
  std::shared_ptr<DidevavozER> root;
  platform::Platform* platform;
};

void startShift(void* arg) {
  std::unique_ptr<Start> start(static_cast<Start*>(arg));
  platform::Platform& p = *start->platform;
  Main& main = *start->root->main;
  main.currentProfile = UserProfile(p.date);
  for (int n = 1; n <= 6; ++n) main.currentProfile.setNumber(UserProfile::kUnlocks, n, 0);
  main.currentProfile.setRank("Trainee");
  main.levelStyle = PlayStyle::endurance;
  main.weather = true;
  main.trafficIntensity = 10;
  main.nextEvent(nullptr, "level3");
  if (auto* level = dynamic_cast<Level*>(main.gameState.get())) level->book.arrivals = 72;
  p.scheduler.advance(3 * 60 * 1000.0);
}

}  // namespace

int main() {
  // On the heap: the browser's loop outlives main().
  auto* app = new platform::sdl::SdlApp();
  if (!app->ok()) return 1;
  return app->run([](platform::Platform& p) -> std::shared_ptr<platform::DisplayObject> {
    auto root = std::make_shared<DidevavozER>(p);
    // Between two passes of the loop, once the root is on the stage and its Main started.
    emscripten_async_call(startShift, new Start{root, &p}, 0);
    return root;
  });
}

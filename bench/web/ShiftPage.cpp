// The browser build's frame-time run: the game as the page runs it, taken straight into a
// busy shift with weather (airport 3 at its busiest traffic, endurance, its hurricane
// raining over the field: the counters start at 72 movements), for bench/web/frames.mjs to
// time in the browser. Built into build/web/bench-site by the browser build only.
#include <memory>

#include "DidevavozER.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "platform/sdl/SdlApp.h"
#include "tools/UserProfile.h"

int main() {
  // On the heap: the browser's loop outlives main().
  auto* app = new platform::sdl::SdlApp();
  if (!app->ok()) return 1;
  auto* scope = new platform::Scope();
  return app->run([scope](platform::Platform& p) -> std::shared_ptr<platform::DisplayObject> {
    auto root = std::make_shared<DidevavozER>(p);
    // Once the root is on the stage and its Main has started.
    p.scheduler.callLater(*scope, 0, [root, &p] {
      Main& main = *root->main;
      main.currentProfile = UserProfile(p.date);
      for (int n = 1; n <= 6; ++n) main.currentProfile.setNumber(UserProfile::kUnlocks, n, 0);
      main.currentProfile.setRank("Trainee");
      main.levelStyle = PlayStyle::endurance;
      main.weather = true;
      main.trafficIntensity = 10;
      main.nextEvent(nullptr, "level3");
      if (auto* level = dynamic_cast<Level*>(main.gameState.get())) level->book.arrivals = 72;
    });
    return root;
  });
}

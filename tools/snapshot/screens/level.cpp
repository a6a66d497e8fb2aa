// A shift of an airport a few seconds in (options: --airport N, --seconds S, --panel 1 to
// open the first aircraft's command panel, --popup TEXT).
#include <algorithm>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/Aircraft.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "tools/UserProfile.h"

SNAPSHOT_SCREEN(level, "an airport shift (--airport 1..6, --seconds S, --panel 1, --popup TEXT)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.levelStyle = 1;
  int airport = std::clamp(ctx.intOption("airport", 1), 1, 6);
  main.nextEvent(nullptr, "level" + std::to_string(airport));
  auto* level = dynamic_cast<Level*>(main.gameState.get());
  if (!level) return;
  ctx.host.advance(1000.0 * ctx.intOption("seconds", 3));
  std::string popup = ctx.option("popup");
  if (!popup.empty()) {
    level->dialogs.openPopup(popup, Face::supervisor_happy);
    ctx.host.advance(1000);
  }
  if (ctx.intOption("panel", 0)) {
    for (auto& a : level->pool.aircraft)
      if (a && a->active) {
        level->openPanel(*a);
        break;
      }
    ctx.host.advance(500);
  }
}

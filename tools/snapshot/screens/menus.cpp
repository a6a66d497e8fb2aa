// A menu screen reached by its screen key, with a guest profile in play
// (--key chooseProfile | showProfile | trophyCase | chooseLevel | challenges).
#include <algorithm>
#include <memory>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/Main.h"
#include "tools/UserProfile.h"

SNAPSHOT_SCREEN(menu, "a menu screen (--key chooseProfile|showProfile|trophyCase|chooseLevel|challenges)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.nextEvent(main.gameState.get(), ctx.option("key", "chooseLevel"));
  ctx.frames = std::max(ctx.frames, 10);
}

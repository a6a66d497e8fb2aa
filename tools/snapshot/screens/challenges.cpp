// The challenges menu with a fixture profile's marks.
#include <algorithm>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/Main.h"
#include "tools/UserProfile.h"

SNAPSHOT_SCREEN(challenges_menu,
                "the challenges menu; --fixture 1: a profile that won challenges 1, 3, 4 and 11 "
                "and has 25 crashes") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  if (ctx.intOption("fixture", 1)) {
    for (const char* k : {"challenge1a", "challenge3", "challenge4", "challenge11"})
      main.currentProfile.setChallenge(k, true);
    const double crashes[] = {9, 4, 7, 2, 0, 3};
    for (int airport = 1; airport <= 6; ++airport)
      main.currentProfile.setNumber(UserProfile::kMishaps, airport, crashes[airport - 1]);
  }
  main.nextEvent(main.gameState.get(), "challenges");
  ctx.frames = std::max(ctx.frames, 10);
}

// The challenges menu with a fixture profile's marks, and a challenge at its start.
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

// A challenge a moment after its start (options: --key challengeN, --seconds S, default 1;
// past the frozen start for the countdown), with its strip and opening popup.
SNAPSHOT_SCREEN(challenge, "a challenge at its start (--key challenge1..challenge12, --seconds S)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  for (int airport = 1; airport <= 6; ++airport)
    main.currentProfile.setNumber(UserProfile::kUnlocks, airport, 0);
  main.nextEvent(nullptr, ctx.option("key", "challenge2"));
  ctx.host.advance(1000.0 * ctx.intOption("seconds", 1));
}

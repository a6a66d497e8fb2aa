// The challenges menu with a fixture profile's marks, a challenge at its start, and a
// challenge's goal in play.
#include <algorithm>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "levels/Challenge7.h"
#include "levels/ChallengeShift.h"
#include "tools/ChallengeObject.h"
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

namespace {

// The challenge of `key` just started, with a profile in play whose progress states are as
// the level chooser leaves them.
Main& startChallenge(snapshot::ScreenContext& ctx, const std::string& key) {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  for (int airport = 1; airport <= 6; ++airport)
    main.currentProfile.setNumber(UserProfile::kUnlocks, airport, 0);
  main.nextEvent(nullptr, key);
  return main;
}

// Slot `slot` flying a heading at (x, y) and altitude 500, its picture shown.
std::shared_ptr<Aircraft> flyShown(Level& level, int slot, double x, double y, double heading,
                                   const Livery& type) {
  auto a = level.pool.aircraft[static_cast<size_t>(slot)];
  auto route = createRoute("Vectors", *a);
  if (!route) return nullptr;
  a->active = true;
  a->manipulateAircraft(route, "vectors", x, y, 140, 140, heading, heading, 500, 500);
  a->setAircraftType(type);
  a->speed = a->speedAssigned = 140;
  if (a->body) a->body->visible = true;
  if (a->shadow) a->shadow->visible = true;
  return a;
}

}  // namespace

// A challenge a moment after its start (options: --key challengeN, --seconds S, default 1;
// past the frozen start for the countdown), with its strip and opening popup.
SNAPSHOT_SCREEN(challenge, "a challenge at its start (--key challenge1..challenge12, --seconds S)") {
  startChallenge(ctx, ctx.option("key", "challenge2"));
  ctx.host.advance(1000.0 * ctx.intOption("seconds", 1));
}

// A challenge's goal in play, at a moment worth a look:
//   challenge5   the twenty departures a few seconds into play, the one lined up on runway
//                27 rolling and the three at gates 1 to 3 pushing back;
//   challenge7   the flocks drifting and an aircraft flying through one, its birds scattering;
//   challenge12  two wrecks burning after a head-on collision and a third aircraft about to
//                run into one of them.
// Options: --key challenge5|challenge7|challenge12; challenge 5: --seconds S after the
// clearances (default 8); challenge 7: --hit F frames of the hit animation shown (default 8).
SNAPSHOT_SCREEN(
    challenge_play,
    "a challenge's goal in play (--key challenge5|challenge7|challenge12, --seconds S, --hit F)") {
  const std::string key = ctx.option("key", "challenge7");
  Main& main = startChallenge(ctx, key);
  auto* level = dynamic_cast<ChallengeShift*>(main.gameState.get());
  if (!level) return;
  ctx.host.advance(level->row().frozenMs + 200);

  if (key == "challenge5") {
    level->pool.aircraft[18]->cleared_for_takeoff();
    for (int slot = 0; slot < 3; ++slot) level->pool.aircraft[static_cast<size_t>(slot)]->pushBack();
    ctx.host.advance(1000.0 * ctx.intOption("seconds", 8));
  } else if (auto* seven = dynamic_cast<Challenge7*>(level)) {
    // An aircraft just short of the first flock, flying into it.
    auto& target = *seven->objectArray.front();
    flyShown(*seven, 5, target.x - 30, target.y + 36 + 25, 90, Livery::B737_red);
    for (int f = 0; f < 60 && !target.isHit(); ++f) ctx.host.runFrames(1);
    ctx.host.runFrames(std::max(1, ctx.intOption("hit", 8)));
  } else if (key == "challenge12") {
    flyShown(*level, 20, 470, 420, 90, Livery::B737_red);
    flyShown(*level, 21, 530, 420, 270, Livery::A380_green);
    for (int f = 0; f < 60 && level->book.crashes == 0; ++f) ctx.host.runFrames(1);
    ctx.host.runFrames(6);
    auto wreck = level->pool.aircraft[21];
    flyShown(*level, 19, wreck->posX - 70, wreck->posY + 6, 90, Livery::DH8_blue);
    ctx.host.runFrames(12);
  }
}

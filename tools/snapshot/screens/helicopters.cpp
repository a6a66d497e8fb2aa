// Moments of helicopters, float planes and emergencies in a running shift: a helicopter
// loading on its pad, the float plane landing on the water in its spray, and an arrival
// that has just declared an emergency with its popup.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "tools/UserProfile.h"

namespace {

Level* startShift(snapshot::ScreenContext& ctx, int airport) {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  // Airports 2 and 6 open: no tutorial hints over the moment shown.
  main.currentProfile.setNumber(UserProfile::kUnlocks, 2, 0);
  main.currentProfile.setNumber(UserProfile::kUnlocks, 6, 0);
  main.levelStyle = 1;
  main.nextEvent(nullptr, "level" + std::to_string(airport));
  auto* level = dynamic_cast<Level*>(main.gameState.get());
  if (level) ctx.host.advance(2000);
  return level;
}

// Puts the named arrival route's aircraft in play in slot 39, as a spawn does.
Aircraft* spawnInto(Level& level, const std::string& route, const Livery& livery, double x, double y,
                    double heading, double speed) {
  auto a = level.pool.aircraft.back();
  if (!a || a->active) return nullptr;
  auto plan = createRoute(route, *a);
  if (!plan) return nullptr;
  a->active = true;
  a->manipulateAircraft(plan, Phase::inbound, x, y, speed, speed, heading, heading, 800, 0);
  a->setAircraftType(livery);
  level.setAircraftIndex(*a, Stack::top);
  return a.get();
}

// Advances frame by frame until `done` holds (at most `maxFrames`).
void runUntil(snapshot::ScreenContext& ctx, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) ctx.host.runFrames(1);
}

struct Pad {
  int airport;
  double x, y, heading, speed;  // the spawn of the airport's helicopter stream
};
const Pad pads[] = {
    {1, 900, -300, 180, 140}, {2, -300, 590, 60, 110}, {3, 1212, -300, 239.1, 90}, {5, 1255, -300, 217, 90}};

}  // namespace

SNAPSHOT_SCREEN(helipad,
                "a helicopter loading on its pad (--airport 1, 2, 3 or 5, --request 1: ready to go)") {
  const int airport = ctx.intOption("airport", 1);
  const Pad* pad =
      std::find_if(std::begin(pads), std::end(pads), [&](const Pad& p) { return p.airport == airport; });
  if (pad == std::end(pads)) pad = pads;
  Level* level = startShift(ctx, pad->airport);
  if (!level) return;
  Aircraft* a =
      spawnInto(*level, "Helicopter_arrival", Livery::Apache, pad->x, pad->y, pad->heading, pad->speed);
  if (!a) return;
  runUntil(
      ctx, [&] { return a->flightPhase == Phase::loading; }, 24 * 120);
  ctx.host.advance(ctx.intOption("request", 0) ? 16000 : 5000);
}

SNAPSHOT_SCREEN(floatplane,
                "airport 3's float plane on the water in its spray (--seconds S after touchdown)") {
  Level* level = startShift(ctx, 3);
  if (!level) return;
  Aircraft* a = spawnInto(*level, "FloatPlane_arrival", Livery::FloatPlane_blue, -93, 1068, 15, 90);
  if (!a) return;
  runUntil(
      ctx, [&] { return a->flightPhase == Phase::landing_roll; }, 24 * 120);
  ctx.host.advance(1000.0 * ctx.intOption("seconds", 4));
}

SNAPSHOT_SCREEN(emergency,
                "an arrival that has just declared an emergency (--airport N, --draw 1..6 by seed)") {
  Level* level = startShift(ctx, std::clamp(ctx.intOption("airport", 1), 1, 6));
  if (!level) return;
  for (auto& a : level->pool.aircraft) {
    if (!a || !a->active) continue;
    level->emergencies = true;
    a->possibleEmergency();
    break;
  }
  ctx.host.advance(1200);
}

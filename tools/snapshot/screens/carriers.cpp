// Airport 5's decks at work: aircraft parked on both arrival lifts with the opening
// departures on their spots (--moment parked), the arrival lifts halfway down with their
// aircraft beneath the decks (--moment lowering), or new departures rising on both
// departure lifts while a caught arrival rolls out behind the arrestor cable with the lights
// red (--moment raising).
#include <functional>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "flightPlans/RouteRegistry.h"
#include "flightPlans/airport5/Airport5Hook.h"
#include "general/Aircraft.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "levels/Level5.h"
#include "tools/UserProfile.h"

namespace {

void runUntil(snapshot::ScreenContext& ctx, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) ctx.host.runFrames(1);
}

// A caught aircraft handed to a deck taxi-in route at the taxi-in point.
Aircraft* caught(Level& level, int ship, const Livery& type) {
  auto a = level.pool.firstFree();
  if (!a) return nullptr;
  a->active = true;
  auto plan = createRoute(ship == 1 ? "Apron1_arrival" : "Apron2_arrival", *a, 5);
  if (!plan) return nullptr;
  a->manipulateAircraft(plan, "taxi_in", ship == 1 ? 377 : 400, ship == 1 ? 190 : 549, 40, 40,
                        ship == 1 ? 278.4 : 67.4, ship == 1 ? 63 : 330, 0, 0);
  a->setAircraftType(type);
  a->visible = true;
  if (a->body) a->body->visible = true;
  if (a->shadow) a->shadow->visible = true;
  level.setAircraftIndex(*a, "bottom");
  return a.get();
}

}  // namespace

SNAPSHOT_SCREEN(carriers, "airport 5's decks with aircraft on the lifts (--moment parked|lowering|raising)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.currentProfile.setNumber(UserProfile::kUnlocks, 6, 0);  // no tutorial hints
  main.levelStyle = 1;
  main.nextEvent(nullptr, "level5");
  auto* level = dynamic_cast<Level5*>(main.gameState.get());
  if (!level) return;
  // Only the pictures of this moment: no timed arrivals, the opening arrivals away.
  for (auto* t :
       {&level->primaryAircraft_timer, &level->specialActivity1_timer, &level->specialActivity2_timer})
    if (*t) (*t)->stop();
  for (int slot : {0, 1}) level->pool.aircraft[slot]->recycle();
  const std::string moment = ctx.option("moment", "parked");

  if (moment == "raising") {
    // The opening departures have gone; both departure lifts bring up new ones.
    for (int slot : {2, 3, 4}) level->pool.aircraft[slot]->recycle();
    *level->ground.gateTaken(6) = *level->ground.gateTaken(7) = *level->ground.gateTaken(8) = false;
    airport5::Carriers& carriers = *static_cast<airport5::Airport5Hook&>(level->hook()).carriers;
    carriers.animation_departureElevator(1);
    carriers.animation_departureElevator(2);
    // A caught arrival on ship 1: lights red, the cable pulled out behind it.
    auto a = level->pool.firstFree();
    if (a) {
      a->active = true;
      if (auto plan = createRoute("Runway_28_arrival", *a, 5)) {
        a->manipulateAircraft(plan, "final_approach", 700, 238, 250, 250, 278.4, 278.4, 150, 0);
        a->setAircraftType(Livery::Hawkeye);
        if (a->body) a->body->visible = true;
        if (a->shadow) a->shadow->visible = true;
        runUntil(
            ctx, [&] { return a->posX < 480; }, 24 * 10);
      }
    }
    runUntil(
        ctx,
        [&] {
          return static_cast<airport5::Airport5Hook&>(level->hook()).carriers->elevator1_1->currentFrame() >=
                 110;
        },
        24 * 10);
    return;
  }

  // Ship 1: a gate-1 aircraft parks and waits, a gate-2 aircraft parks and starts the lift;
  // ship 2's one aircraft starts its lift as it parks.
  Aircraft* first = caught(*level, 1, Livery::Hawkeye);
  if (!first) return;
  runUntil(
      ctx, [&] { return first->flightPhase == "loading"; }, 24 * 30);
  Aircraft* second = caught(*level, 1, Livery::Tomcat);
  if (!second) return;
  ctx.host.runFrames(210);  // ship 2's deck taxi is the shorter: both park together
  Aircraft* third = caught(*level, 2, Livery::Viking);
  if (!third) return;
  runUntil(
      ctx, [&] { return second->flightPhase == "loading" && third->flightPhase == "loading"; }, 24 * 30);
  ctx.host.runFrames(moment == "lowering" ? 60 : 2);
}

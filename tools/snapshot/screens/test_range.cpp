// Airport 4's test range over a running shift: --prop formation|glow|flash|ufo|missiles|
// seeker|sandstorm, shown --after F frames of the prop's own timeline (default: a moment
// where it is in view). Or the shift's own rows: --moves N sets the movement count before
// the next one-second tick (--weather 1 for the sand storm), then --after F frames.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "flightPlans/airport4/Airport4Hook.h"
#include "general/Main.h"
#include "levels/AirportShift.h"
#include "tools/UserProfile.h"

SNAPSHOT_SCREEN(test_range,
                "airport 4 with a test-range prop (--prop formation|glow|flash|ufo|missiles|seeker|"
                "sandstorm, --after F frames; or --moves N [--weather 1] --after F)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.levelStyle = 1;
  main.weather = ctx.intOption("weather", 0) != 0;
  main.nextEvent(nullptr, "level4");
  auto* shift = dynamic_cast<AirportShift*>(main.gameState.get());
  auto* hook = shift ? dynamic_cast<airport4::Airport4Hook*>(&shift->hook()) : nullptr;
  if (!hook) return;
  ctx.host.advance(12000);  // the opening arrivals on their approaches

  if (int moves = ctx.intOption("moves", 0); moves > 0) {
    shift->book.arrivals = moves;
    ctx.host.runFrames(std::max(1, ctx.intOption("after", 24)));
    ctx.frames = 0;
    return;
  }

  TestRange* range = &hook->testRange;
  const std::string prop = ctx.option("prop", "formation");
  const std::map<std::string, int> inView = {{"formation", 60},  {"glow", 330},    {"flash", 2},
                                             {"ufo", 15},        {"missiles", 30}, {"seeker", 70},
                                             {"sandstorm", 1400}};
  if (prop == "formation")
    range->jetFormationPass();
  else if (prop == "glow")
    range->redGlow();
  else if (prop == "flash")
    range->lightFlash();
  else if (prop == "ufo")
    range->ufoFlight();
  else if (prop == "missiles" || prop == "seeker") {
    range->shootMissile(1);
    range->shootMissile(2);
    range->awry = true;
    range->shootMissile(3);
  } else if (prop == "sandstorm")
    range->add_sandstorm();
  auto known = inView.find(prop);
  ctx.host.runFrames(std::max(1, ctx.intOption("after", known == inView.end() ? 1 : known->second)));
  ctx.frames = 0;
}

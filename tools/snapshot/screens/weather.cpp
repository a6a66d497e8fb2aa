// The weather and closures of airports 2, 3 and 6 over a running shift: airport 2's smog and
// helipad cover, airport 3's hurricane (rain, clouds, flood) and covers, airport 6's snow
// clearing (--airport 2|3|6, --seconds S after the weather began, --covers 0 to leave the
// covers out).
#include <algorithm>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "flightPlans/FieldProp.h"
#include "flightPlans/airport2/Smog.h"
#include "flightPlans/airport3/Hurricane.h"
#include "flightPlans/airport6/SnowClearing.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "tools/UserProfile.h"

namespace {

void cover(Level& level, const std::string& clip, double x, double y) {
  auto c = std::make_shared<platform::Clip>(level.platform().catalog, clip);
  c->x = x;
  c->y = y;
  fieldProp::letPointerThrough(*c);
  fieldProp::addAboveBackground(level, c, 1);
}

// Holds a prop on the level's display, so that it lives as long as the level.
struct Keeper : platform::Sprite {
  std::shared_ptr<void> prop;
};

void keep(Level& level, std::shared_ptr<void> prop) {
  auto k = std::make_shared<Keeper>();
  k->prop = std::move(prop);
  k->visible = false;
  level.addChild(k);
}

}  // namespace

SNAPSHOT_SCREEN(weather,
                "airport 2's smog, 3's hurricane or 6's snow clearing (--airport 2|3|6, --seconds S)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.levelStyle = 1;
  int airport = ctx.intOption("airport", 3);
  if (airport != 2 && airport != 6) airport = 3;
  main.nextEvent(nullptr, "level" + std::to_string(airport));
  auto* level = dynamic_cast<Level*>(main.gameState.get());
  if (!level) return;
  ctx.host.advance(3000);
  const bool covers = ctx.intOption("covers", 1) != 0;
  const double seconds = 1000.0 * ctx.intOption("seconds", 2);
  if (airport == 2) {
    if (covers) cover(*level, "HelipadCover_2", 615, 0);
    fieldProp::addAboveBackground(*level, std::make_shared<airport2::Smog>(ctx.platform().catalog), 1);
    ctx.host.advance(seconds);
  } else if (airport == 3) {
    if (covers) {
      cover(*level, "HelipadCover_3", 323, 205);
      cover(*level, "FloatDockCover", 111, 93);
    }
    auto storm = std::make_shared<airport3::Hurricane>(*level);
    keep(*level, storm);
    storm->createRain();
    storm->add_flood();
    ctx.host.advance(seconds);
  } else {
    auto ground = std::make_shared<platform::Clip>(ctx.platform().catalog, "SnowOverlay6");
    fieldProp::letPointerThrough(*ground);
    fieldProp::addAboveBackground(*level, ground, 1);
    auto clearing = std::make_shared<airport6::SnowClearing>(*level);
    keep(*level, clearing);
    clearing->snowfall();
    ctx.host.advance(seconds);
  }
}

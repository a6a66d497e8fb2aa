// An airport's background with the points of its routes drawn over it: each route's path
// as a line, each point's capture box (10 px either way on both axes) and its number, and
// the runway drop rectangles. Options: --airport N, --family arrivals | apron_arrivals |
// apron_departures | departures | runway_changes | all, --route NAME (one route only).
#include <algorithm>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "flightPlans/AirportRecord.h"
#include "flightPlans/Route.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "tools/UserProfile.h"

namespace {

// The family of a route by its class name.
std::string familyOf(const std::string& name) {
  // rfind with position 0 matches a prefix only, while find accepts the word anywhere.
  // "Runway_1_arrival" gives arrivals; a name that fits no case gives "other", which is drawn with
  // the family "all" or "other", or by its own name.
  if (name.rfind("RunwayChange", 0) == 0 || name.rfind("HelipadChange", 0) == 0) return "runway_changes";
  bool runway = name.rfind("Runway_", 0) == 0;
  bool arrival = name.find("_arrival") != std::string::npos;
  bool departure = name.find("_departure") != std::string::npos;
  if (runway && arrival) return "arrivals";
  if (runway && departure) return "departures";
  if (name.rfind("Apron", 0) == 0 && arrival) return "apron_arrivals";
  if (name.rfind("Apron", 0) == 0 && departure) return "apron_departures";
  return "other";
}

const uint32_t kPalette[] = {0xFF3B30, 0x007AFF, 0xFFCC00, 0x34C759, 0xAF52DE, 0xFF9500, 0x5AC8FA, 0xFF2D55};

}  // namespace

SNAPSHOT_SCREEN(
    routes, "an airport with its route points and capture boxes (--airport N, --family F, --route NAME)") {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.levelStyle = 1;
  // Out-of-range numbers move to the nearest airport: 0 gives 1 and 9 gives 6.
  int airport = std::clamp(ctx.intOption("airport", 1), 1, 6);
  main.nextEvent(nullptr, "level" + std::to_string(airport));
  // The cast gives null if the switch did not lead to a level, and the screen then ends without an
  // overlay.
  auto* level = dynamic_cast<Level*>(main.gameState.get());
  if (!level) return;
  level->paused = true;
  for (auto& a : level->pool.aircraft) a->visible = false;

  const std::string family = ctx.option("family", "arrivals");
  const std::string only = ctx.option("route");
  auto overlay = std::make_shared<platform::Shape>();
  overlay->mouseEnabled = false;
  level->addChild(overlay);

  for (const airports::Runway& r : level->airportRecord().runways)
    if (!r.rect.empty()) overlay->strokeRect(r.rect, 2, 0xFFFFFF, 0.8);

  // A spare slot carries each route while its table is read.
  Aircraft& probe = *level->pool.aircraft.back();
  // Counts the routes drawn so far. It picks the colour, which repeats from the ninth route on,
  // and the row of the route's name.
  int colour = 0;
  for (const auto& entry : RouteRegistry::instance().entries()) {
    if (entry.airport != airport) continue;
    // A route name given as an option overrides the family, which is then not looked at.
    if (!only.empty() ? entry.name != only : (family != "all" && familyOf(entry.name) != family)) continue;
    auto plan = entry.factory(probe, RouteArgs{});
    auto* route = dynamic_cast<Route*>(plan.get());
    if (!route) continue;
    uint32_t c = kPalette[colour++ % std::size(kPalette)];
    // Starts empty for each route, so that no line joins the end of one route to the start of the
    // next. It points into the steps, so it must not outlive the plan.
    const Waypoint* last = nullptr;
    int n = 0;
    for (const auto& step : route->steps()) {
      // Skipped before the count goes up, so the numbers drawn count points and not steps.
      if (!step.point) continue;
      const Waypoint& w = *step.point;
      ++n;
      if (last) overlay->line({last->x, last->y}, {w.x, w.y}, 2, c, 0.9);
      overlay->strokeRect({w.x - 10, w.y - 10, 20, 20}, 1.5, c, 1);
      // A zero fix coordinate counts as not set, and the point's own value stands in for it. Point
      // (390, 200) with fixX 400 and fixY 0 gets its dot at (400, 200); with both zero there is no
      // dot.
      if (w.fixX != 0 || w.fixY != 0)
        overlay->fillCircle({w.fixX != 0 ? w.fixX : w.x, w.fixY != 0 ? w.fixY : w.y}, 3, c, 1);
      auto label = std::make_shared<platform::TextField>();
      label->text = std::to_string(n);
      label->format.size = 9;
      label->format.color = c;
      label->format.bold = true;
      // One pixel beyond the right edge of the box, which reaches 10 from the point.
      label->x = w.x + 11;
      label->y = w.y - 14;
      label->width = 24;
      label->height = 12;
      label->mouseEnabled = false;
      level->addChild(label);
      last = &w;
    }
    auto name = std::make_shared<platform::TextField>();
    name->text = entry.name;
    name->format.size = 11;
    name->format.color = c;
    name->format.bold = true;
    name->background = true;
    name->backgroundColor = 0x202020;
    name->x = 8;
    // The counter has already moved past this route, hence the minus one: the first name is at y
    // 8, the second at 24.
    name->y = 8 + 16.0 * (colour - 1);
    name->width = 220;
    name->height = 15;
    level->addChild(name);
  }
  // Called once, after the last route, because every route is built on this same slot.
  probe.recycle();
}

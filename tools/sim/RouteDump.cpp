/*
 * Starts a shift of one airport on a headless platform and writes the airport's record and
 * registered routes as one JSON object. The level comes first because a route factory needs an
 * aircraft to build on, and one pool slot serves them all in turn. The text is written in one
 * piece at the end, so the error returns leave the output untouched.
 */
#include "RouteDump.h"

#include <memory>
#include <ostream>

#include <nlohmann/json.hpp>

#include "flightPlans/Airports.h"
#include "flightPlans/Route.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Intro.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/headless/HeadlessPlatform.h"

namespace sim {

using nlohmann::json;

int dumpRoutes(int airport, std::ostream& out, std::ostream& err) {
  if (!airports::has(airport)) {
    err << "sim: no airport " << airport << "\n";
    return 2;
  }
  platform::HeadlessPlatform hp;
  auto main = std::make_shared<Main>(hp.platform());
  hp.stage().addChild(main);
  main->nextEvent(main->intro.get(), "level" + std::to_string(airport));
  auto level = std::dynamic_pointer_cast<Level>(main->gameState);
  if (!level) {
    err << "sim: airport " << airport << " has no level\n";
    return 2;
  }
  level->pause();

  const airports::AirportRecord& record = airports::record(airport);
  json dump = {{"airport", airport}, {"background", record.background}};
  // An explicit array, so that an airport without entries dumps [] and not null.
  json runways = json::array();
  for (const airports::Runway& r : record.runways)
    runways.push_back({{"changeRoute", r.changeRoute},
                       {"panelText", r.panelText},
                       {"rect", {r.rect.x, r.rect.y, r.rect.w, r.rect.h}},
                       {"arrow", {r.arrowX, r.arrowY, r.arrowRotation}},
                       {"abortRoute", r.abortRoute}});
  dump["runways"] = runways;
  json gates = json::array();
  for (const airports::Gate& g : record.gates)
    gates.push_back({{"gate", g.number}, {"bar", {g.barX, g.barY}}});
  dump["gates"] = gates;

  // A spare slot carries each route while its table is read.
  Aircraft& probe = *level->pool.aircraft.back();
  json routes = json::array();
  for (const RouteRegistry::Entry& entry : RouteRegistry::instance().entries()) {
    if (entry.airport != airport) continue;
    auto plan = entry.factory(probe, RouteArgs{});
    auto* route = dynamic_cast<Route*>(plan.get());
    // A plan that is no Route has no step table to read and is left out.
    if (!route) continue;
    json points = json::array();
    int everyFrame = 0;
    for (const Route::Step& step : route->steps()) {
      // A step without a point is only counted: point, test, point gives two points and
      // everyFrameTests 1, and the test's place between them is not kept.
      if (!step.point) {
        ++everyFrame;
        continue;
      }
      const Waypoint& w = *step.point;
      // A condition is code and cannot go into JSON, so the dump only tells whether one is set.
      points.push_back({{"name", w.name},
                        {"x", w.x},
                        {"y", w.y},
                        {"fixX", w.fixX},
                        {"fixY", w.fixY},
                        {"active", w.active},
                        {"condition", static_cast<bool>(step.condition)}});
    }
    routes.push_back({{"name", entry.name}, {"points", points}, {"everyFrameTests", everyFrame}});
    probe.recycle();
  }
  dump["routes"] = routes;
  out << dump.dump(1) << "\n";
  return 0;
}

}  // namespace sim

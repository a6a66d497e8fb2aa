// A career shift played on its own by a simple controller, to reach the later moments of a
// shift with real traffic: every second it sends waiting aircraft on (taxi for departure,
// cross the runway, cleared for takeoff, helicopters cleared) and leaves the sky to the
// routes. Options: --airport N, --state S, --minutes M (virtual minutes, default 5), --weather 1,
// --emergencies 0, --intensity T (0-10), --sudden 1, --series DIR (a PNG every --every S
// seconds, default 30, with the counters on stderr), --forgive 1 (crashes never end the shift).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "CareerShift.h"
#include "Screens.h"
#include "Snapshot.h"
#include "general/Aircraft.h"
#include "levels/Level.h"

SNAPSHOT_SCREEN(autoplay,
                "a career shift played by a simple controller for M virtual minutes (--airport N, --state S, "
                "--minutes M, "
                "--weather 1, --emergencies 0, --intensity T, --sudden 1, --series DIR, --every S)") {
  const int airport = std::clamp(ctx.intOption("airport", 1), 1, 6);
  Main& main = snapshot::prepareCareerShift(ctx, airport);
  if (ctx.intOption("sudden", 0)) main.levelStyle = PlayStyle::suddenDeath;
  main.emergencies = ctx.intOption("emergencies", 1) != 0;
  main.trafficIntensity = std::clamp(ctx.intOption("intensity", 5), 0, 10);
  Level* level = snapshot::openCareerShift(main, airport);
  if (!level) return;
  const std::string series = ctx.option("series");
  const int every = std::max(1, ctx.intOption("every", 30));
  const int seconds = 60 * ctx.intOption("minutes", 5);
  for (int s = 1; s <= seconds; ++s) {
    ctx.host.advance(1000);
    if (main.gameState.get() != level) {
      std::fprintf(stderr, "autoplay: the shift closed after %d s\n", s);
      return;
    }
    if (ctx.intOption("forgive", 0)) level->book.crashes = 0;  // no game over: the shift runs on
    if (!level->paused)
      for (auto& a : level->pool.aircraft)
        if (a && a->active) snapshot::sendOn(*a);
    if (s % every == 0) {
      int active = 0;
      for (auto& a : level->pool.aircraft) active += a && a->active;
      std::fprintf(stderr, "autoplay: %4d s  arrivals %d departures %d crashes %d active %d\n", s,
                   level->book.arrivals, level->book.departures, level->book.crashes, active);
      if (!series.empty()) {
        char name[64];
        std::snprintf(name, sizeof name, "/a%d-%04d.png", airport, s);
        snapshot::renderSnapshot(ctx.platform(), ctx.stage(), series + name);
      }
    }
  }
}

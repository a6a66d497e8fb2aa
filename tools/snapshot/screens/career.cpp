// A career shift in a given progress state, driven through its own one-second checks to a
// movement count, e.g. airport 3's hurricane at 74 movements with weather on (options:
// --airport N, --state S (the profile's progress state of that airport, default 0),
// --weather 1, --movements M (the counters set before a tick; 0: left alone), --seconds S
// (run on after that tick, default 3), --panel 1 (the first aircraft's command panel)).
#include <algorithm>
#include <memory>
#include <string>

#include "CareerShift.h"
#include "Screens.h"
#include "general/Aircraft.h"
#include "levels/Level.h"

SNAPSHOT_SCREEN(career,
                "a career shift in a progress state, through its checks to a movement count (--airport N, "
                "--state S, --weather 1, --movements M, --seconds S, --panel 1)") {
  const int airport = std::clamp(ctx.intOption("airport", 3), 1, 6);
  Level* level = snapshot::openCareerShift(snapshot::prepareCareerShift(ctx, airport), airport);
  if (!level) return;
  ctx.host.advance(1500);
  if (const int movements = ctx.intOption("movements", 0); movements > 0) {
    level->book.arrivals = movements;
    level->book.departures = 0;
    ctx.host.advance(1000);  // the tick that runs the checks up to that count
  }
  ctx.host.advance(1000.0 * ctx.intOption("seconds", 3));
  if (ctx.intOption("panel", 0)) {
    for (auto& a : level->pool.aircraft)
      if (a && a->active) {
        level->openPanel(*a);
        break;
      }
    ctx.host.advance(500);
  }
}

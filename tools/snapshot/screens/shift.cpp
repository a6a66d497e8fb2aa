// A career shift as its frame plays it (options: --airport N, --state S the profile's
// progress state at the start, --weather 1, --movements M the counters forced to M
// movements, --seconds S after them, --panel 1 to open an inbound aircraft's command panel
// with its destination arrow: the first one, or --slot N).
#include <algorithm>
#include <memory>
#include <string>

#include "CareerShift.h"
#include "Screens.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"

SNAPSHOT_SCREEN(
    shift,
    "a career shift by its frame (--airport N, --state S, --weather 1, --movements M, --seconds S, "
    "--panel 1 [--slot N])") {
  const int airport = std::clamp(ctx.intOption("airport", 1), 1, 6);
  Level* level = snapshot::openCareerShift(snapshot::prepareCareerShift(ctx, airport), airport);
  if (!level) return;
  ctx.host.advance(500);
  if (int m = ctx.intOption("movements", 0)) {
    level->book.arrivals = m;
    ctx.host.advance(1000);  // the next tick's checks
  }
  ctx.host.advance(1000.0 * ctx.intOption("seconds", 2));
  if (ctx.intOption("panel", 0)) {
    const int slot = ctx.intOption("slot", -1);
    for (auto& a : level->pool.aircraft)
      if (a && a->active && a->flightPhase == Phase::inbound && (slot < 0 || a->arrayPos == slot)) {
        level->openPanel(*a);
        break;
      }
    ctx.host.advance(500);
  }
}

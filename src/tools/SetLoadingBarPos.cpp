/*
 * Scans the airport's gates for aircraft.gate and copies the bar position of the first match,
 * leaving the aircraft untouched otherwise.
 */
#include "tools/SetLoadingBarPos.h"

#include "flightPlans/Airports.h"
#include "general/Aircraft.h"

bool SetLoadingBarPos::setParams(Aircraft& aircraft, int level) {
  if (!airports::has(level)) return false;
  for (const airports::Gate& g : airports::record(level).gates) {
    if (g.number != aircraft.gate) continue;
    aircraft.loadingBarPosX = g.barX;
    aircraft.loadingBarPosY = g.barY;
    return true;
  }
  return false;
}

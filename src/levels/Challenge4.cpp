/*
 * Each tick shows the arrivals entered, but success depends on the pool slot, not on that count.
 */
#include "levels/Challenge4.h"

#include "general/Aircraft.h"
#include "general/InfoBarOverlay.h"

void Challenge4::goalTick() {
  if (InfoBarOverlay* s = strip()) s->setValue(challenge_aircraftCounter);
  const auto& slot = pool.aircraft[slotOfTheTwentyFifth];
  if (slot && slot->active) succeed();
}

/*
 * Sums arrivals and departures each tick; >= also catches a total that jumps past 50.
 */
#include "levels/Challenge11.h"

#include "general/InfoBarOverlay.h"

void Challenge11::goalTick() {
  const int moved = book.arrivals + book.departures;
  if (InfoBarOverlay* s = strip()) s->setValue(moved);
  if (moved >= movementsToWin) succeed();
}

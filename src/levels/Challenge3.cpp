/*
 * Fails on a touchdown; the tick only copies the arrival count to the strip.
 */
#include "levels/Challenge3.h"

#include "general/InfoBarOverlay.h"

void Challenge3::planeCounter() {
  fail(landedText);
}

void Challenge3::goalTick() {
  if (InfoBarOverlay* s = strip()) s->setValue(challenge_aircraftCounter);
}

/*
 * Refreshes the strip each tick; three collisions show as 6.
 */
#include "levels/Challenge12.h"

#include "general/InfoBarOverlay.h"

void Challenge12::goalTick() {
  if (InfoBarOverlay* s = strip()) s->setValue(book.crashes * 2);
}

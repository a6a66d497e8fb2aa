/*
 * Runs one animation that its own last frame action ends, so the flash needs no startMoving()
 * step.
 */
#include "flightPlans/airport4/LightFlash.h"

LightFlash::LightFlash(PlayField& field) : RangeProp(field, "LightFlash") {
  addFrameAction(lastFrame, [this] {
    stop();
    finish();
  });
}

std::shared_ptr<LightFlash> LightFlash::launch(PlayField& field) {
  auto flash = std::make_shared<LightFlash>(field);
  flash->placeOnTop(0, 0);
  flash->play();
  return flash;
}

#include "flightPlans/airport4/LightFlash.h"

LightFlash::LightFlash(Level& level) : RangeProp(level, "LightFlash") {
  addFrameAction(lastFrame, [this] {
    stop();
    finish();
  });
}

std::shared_ptr<LightFlash> LightFlash::launch(Level& level) {
  auto flash = std::make_shared<LightFlash>(level);
  flash->placeOnTop(0, 0);
  flash->play();
  return flash;
}

// The loading bar of an aircraft at its stand, pad or dock: 360 frames from empty to full,
// shown from the departure route's installation until the aircraft leaves its stand.
#include "general/Aircraft.h"
#include "platform/Platform.h"
#include "tools/SetLoadingBarPos.h"

void Aircraft::addLoadingAnimation() {
  if (loadingBar) loadingBar->removeFromParent();
  loadingAnimationOn = true;
  loadingBar = std::make_shared<platform::Clip>(platform_->catalog, loadingBarAsset);
  loadingBar->mouseEnabled = false;
  loadingBar->scaleX = 1.5;
  loadingBar->scaleY = 1.5;
  addChild(loadingBar);
  // A gate the airport does not list keeps the slot's previous position.
  SetLoadingBarPos::setParams(*this, airportNumber());
  loadingBar->x = loadingBarPosX;
  loadingBar->y = loadingBarPosY;
  // Its 360 frames fill during the 15000 ms loading time; at double speed it starts at
  // frame 241, so the last 120 fill during the 5000 ms used there. Full, it rests.
  auto* bar = loadingBar.get();
  loadingBar->addFrameAction(loadingBar->totalFrames(), [bar] { bar->stop(); });
  loadingBar->gotoAndPlay(ffwd() == 2 ? 241 : 1);
}

void Aircraft::removeLoadingAnimation() {
  loadingAnimationOn = false;
  if (loadingBar) {
    loadingBar->stop();
    loadingBar->removeFromParent();
    loadingBar.reset();
  }
}

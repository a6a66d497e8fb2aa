/*
 * The last frame's own action takes the puff off the display.
 */
#include "Smoke.h"

Smoke::Smoke(const platform::Catalog& catalog) : Clip(catalog, asset) {
  name = asset;
  mouseEnabled = false;
  mouseChildren = false;
  addFrameAction(lastFrame, [this] {
    stop();
    removeFromParent();
  });
}

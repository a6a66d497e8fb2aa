/*
 * A stop on each frame keeps playback from alternating the two colours.
 */
#include "SmallShipLights.h"

SmallShipLights::SmallShipLights(const platform::Catalog& catalog) : platform::Clip(catalog, asset) {
  name = asset;
  addFrameAction(green, [this] { stop(); });
  addFrameAction(red, [this] { stop(); });
}

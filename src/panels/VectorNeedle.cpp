/*
 * Builds the needle from its catalog art, with mouse input off.
 */
#include "panels/VectorNeedle.h"

VectorNeedle::VectorNeedle(const platform::Catalog& catalog) : platform::Clip(catalog, asset) {
  name = asset;
  mouseEnabled = false;
  mouseChildren = false;
}

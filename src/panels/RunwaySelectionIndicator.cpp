/*
 * Builds the clip from its catalog art and shuts out mouse input.
 */
#include "panels/RunwaySelectionIndicator.h"

RunwaySelectionIndicator::RunwaySelectionIndicator(const platform::Catalog& catalog)
    : platform::Clip(catalog, asset) {
  name = asset;
  mouseEnabled = false;
  mouseChildren = false;
}

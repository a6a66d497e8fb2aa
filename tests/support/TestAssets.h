#pragma once
// Catalog entries for tests that run without the built art: a square picture with the
// number of frames the code under test uses.
#include <string>

#include "platform/display/Catalog.h"

namespace testing_support {

inline void ensureAsset(platform::Catalog& catalog, const std::string& name, int frames, double size = 40,
                        bool centred = true) {
  if (catalog.has(name)) return;
  platform::AssetInfo info;
  info.name = name;
  info.images = {"images/" + name + ".png"};
  info.width = info.height = size;
  if (centred) info.originX = info.originY = size / 2;
  info.frames.resize(frames);
  catalog.add(info);
}

}  // namespace testing_support

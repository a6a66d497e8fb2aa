#pragma once
// Rendering a stage to a PNG with the software renderer and no window, for any platform
// bundle (usually the headless backend's), at whatever moment its owner has driven it to.
#include <string>

#include "platform/Platform.h"

namespace snapshot {

// Draws `stage` with the catalog and fonts of `platform` (fonts from <catalog folder>/fonts
// unless `fontFolder` is given) and writes it to `png`. False, with a log line, on failure.
bool renderSnapshot(platform::Platform& platform, platform::Stage& stage, const std::string& png,
                    const std::string& fontFolder = "");

}  // namespace snapshot

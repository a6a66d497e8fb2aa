#pragma once
// Pictures laid over an airport's play field (weather, covers, ground clips): presses on
// the field are taken by the level's background, so every such picture lets pointer input
// through to it.
#include "platform/display/DisplayObject.h"

namespace fieldProp {

// Makes `prop` and all of its children blind to pointer input.
void letPointerThrough(platform::DisplayObject& prop);

}  // namespace fieldProp

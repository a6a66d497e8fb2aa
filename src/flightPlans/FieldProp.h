#pragma once
// Pictures laid over an airport's play field (weather, covers, ground clips): presses on
// the field are taken by the level's background, so every such picture lets pointer input
// through to it.
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

class Level;

namespace fieldProp {

// Makes `prop` and all of its children blind to pointer input.
void letPointerThrough(platform::DisplayObject& prop);
// Inserts `prop` at `place` places above the level's background (1: directly after it),
// so that it lies over the ground and under what the level adds later.
void addAboveBackground(Level& level, const std::shared_ptr<platform::DisplayObject>& prop, int place);
// Fades `prop` from alpha 1 to 0 over `ms` (back-in easing) and then takes it off whatever
// holds it; the fade belongs to the level's scope.
std::shared_ptr<platform::Tween> fadeOutAndRemove(Level& level,
                                                  const std::shared_ptr<platform::DisplayObject>& prop,
                                                  double ms);

}  // namespace fieldProp

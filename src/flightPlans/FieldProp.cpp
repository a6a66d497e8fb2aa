#include "flightPlans/FieldProp.h"

#include "levels/Level.h"

namespace fieldProp {

void letPointerThrough(platform::DisplayObject& prop) {
  prop.mouseEnabled = false;
  prop.mouseChildren = false;
}

void addAboveBackground(Level& level, const std::shared_ptr<platform::DisplayObject>& prop, int place) {
  int bgIndex = level.bg ? level.getChildIndex(level.bg.get()) : -1;
  level.addChildAt(prop, static_cast<size_t>(std::max(0, bgIndex + place)));
}

}  // namespace fieldProp

#include "flightPlans/FieldProp.h"

#include "levels/Level.h"
#include "platform/Platform.h"

namespace fieldProp {

void letPointerThrough(platform::DisplayObject& prop) {
  prop.mouseEnabled = false;
  prop.mouseChildren = false;
}

void addAboveBackground(Level& level, const std::shared_ptr<platform::DisplayObject>& prop, int place) {
  int bgIndex = level.bg ? level.getChildIndex(level.bg.get()) : -1;
  level.addChildAt(prop, static_cast<size_t>(std::max(0, bgIndex + place)));
}

std::shared_ptr<platform::Tween> fadeOutAndRemove(Level& level,
                                                  const std::shared_ptr<platform::DisplayObject>& prop,
                                                  double ms) {
  auto fade = platform::Tween::property(level.platform().scheduler, level.scope(), prop,
                                        &platform::DisplayObject::alpha, 1, 0, ms, platform::Easing::BackIn);
  std::weak_ptr<platform::DisplayObject> weak = prop;
  fade->finished.connect(level.scope(), [weak] {
    if (auto p = weak.lock()) p->removeFromParent();
  });
  return fade;
}

}  // namespace fieldProp

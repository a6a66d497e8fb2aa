#include "flightPlans/SnowOverlay.h"

#include "flightPlans/FieldProp.h"
#include "levels/Level.h"
#include "platform/Platform.h"

SnowOverlay::SnowOverlay(Level& level, int airport)
    : platform::Clip(level.platform().catalog, "SnowOverlay" + std::to_string(airport)), level_(level) {
  name = asset().name;
  fieldProp::letPointerThrough(*this);
}

void SnowOverlay::show() {
  if (level_.isClosed()) return;
  fieldProp::addAboveBackground(level_, self<platform::DisplayObject>(), 1);
  level_.observe("prop", {"add", name});
  alpha = 0.1;
  fade_ =
      platform::Tween::property(level_.platform().scheduler, level_.scope(), self<platform::DisplayObject>(),
                                &platform::DisplayObject::alpha, 0.1, 1, fadeMs, platform::Easing::BackIn);
}

void SnowOverlay::remove() {
  if (removing_) return;
  removing_ = true;
  if (fade_) fade_->stop();
  level_.observe("prop", {"remove", name});
  fade_ = fieldProp::fadeOutAndRemove(level_, self<platform::DisplayObject>(), fadeMs);
}

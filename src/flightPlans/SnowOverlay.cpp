/*
 * Lays a snow picture just above the field's background and drives its alpha through one shared
 * tween handle, reporting its arrival and departure to the field.
 */
#include "flightPlans/SnowOverlay.h"

#include "flightPlans/FieldProp.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

SnowOverlay::SnowOverlay(PlayField& field, int airport)
    : platform::Clip(field.platform().catalog, "SnowOverlay" + std::to_string(airport)), field_(field) {
  name = asset().name;
  fieldProp::letPointerThrough(*this);
}

void SnowOverlay::show() {
  // A closed field gets neither the clip nor a tween, so fade_ stays null.
  if (field_.closed()) return;
  field_.addAboveBackground(self<platform::DisplayObject>(), 1);
  field_.observe("prop", {"add", name});
  alpha = 0.1;
  fade_ =
      platform::Tween::property(field_.platform().scheduler, field_.scope(), self<platform::DisplayObject>(),
                                &platform::DisplayObject::alpha, 0.1, 1, fadeMs, platform::Easing::BackIn);
}

void SnowOverlay::remove() {
  if (removing_) return;
  removing_ = true;
  // A fade-in still running would keep writing alpha against the fade-out.
  if (fade_) fade_->stop();
  field_.observe("prop", {"remove", name});
  fade_ = field_.fadeOutAndRemove(self<platform::DisplayObject>(), fadeMs);
}

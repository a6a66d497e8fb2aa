/*
 * Sets up the snow clip of one runway, which its owner then fades in, sets ploughing and takes off
 * the field.
 */
#include "flightPlans/airport6/RunwaySnowOverlay.h"

#include "flightPlans/FieldProp.h"

namespace airport6 {

RunwaySnowOverlay::Placement RunwaySnowOverlay::placementOf(const std::string& runway) {
  if (runway == "34") return {182, 70, 70};
  return {109, 147, 0};
}

// Any name but "34" becomes "27" here, so the clip, the stored runway and the placement agree.
RunwaySnowOverlay::RunwaySnowOverlay(const platform::Catalog& catalog, const std::string& runway)
    : platform::Clip(catalog, "RunwaySnowOverlay_" + std::string(runway == "34" ? "34" : "27")),
      runway_(runway == "34" ? "34" : "27") {
  name = "overlay" + runway_;
  Placement at = placementOf(runway_);
  x = at.x;
  y = at.y;
  rotation = at.rotation;
  fieldProp::letPointerThrough(*this);
  // The cleared runway stays on show once the ploughs are through.
  const int last = totalFrames();
  // Without this stop the clip would play on past the cleared runway; a one-frame clip gets no
  // action.
  if (last > 1) addFrameAction(last, [this] { stop(); });
}

// Back-in easing first dips a little below the starting 0.1 before it climbs to 0.4.
std::shared_ptr<platform::Tween> RunwaySnowOverlay::fadeIn(platform::Scheduler& scheduler,
                                                           const platform::Scope& scope) {
  return platform::Tween::property(scheduler, scope, self<platform::DisplayObject>(),
                                   &platform::DisplayObject::alpha, 0.1, 0.4, 10000,
                                   platform::Easing::BackIn);
}

void RunwaySnowOverlay::startPloughing() {
  gotoAndPlay(2);
}

}  // namespace airport6

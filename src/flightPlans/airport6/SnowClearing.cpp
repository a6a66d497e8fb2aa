/*
 * Runs the snow clearing as a chain in which each step stores the delayed call for the next one.
 * The overlays are only the picture; the closed flag in the ground registry is what the arrival
 * routes test at touchdown. Both are set and cleared together for each runway, and a new snowfall
 * resets everything before it starts again.
 */
#include "flightPlans/airport6/SnowClearing.h"

#include "flightPlans/FieldProp.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/DialogQueue.h"
#include "levels/GroundRegistry.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

namespace airport6 {

SnowClearing::SnowClearing(PlayField& field, GroundRegistry& ground, DialogQueue& dialogs)
    : field_(field), ground_(ground), dialogs_(dialogs) {}

// The delayed calls hold a bare pointer to this object, so none may outlive it.
SnowClearing::~SnowClearing() {
  for (platform::DelayedCall* c : {&interval1, &interval2, &interval3, &interval4, &interval5}) c->cancel();
}

// Captures just the runway number and looks up the registry through the route's aircraft at each
// test. An aircraft without a registry counts as not on a closed runway.
Route::Condition SnowClearing::ploughing(int runway) {
  return [runway](const Route& r) {
    GroundRegistry* ground = r.a->ground();
    return ground && ground->runwayClosed(runway);
  };
}

// Once the level's scope has ended no step can run, so the handles are not even looked at.
bool SnowClearing::running() const {
  if (!field_.scope().alive()) return false;
  for (const platform::DelayedCall* c : {&interval1, &interval2, &interval3, &interval4, &interval5})
    if (c->pending()) return true;
  return false;
}

platform::DelayedCall SnowClearing::later(double ms, void (SnowClearing::*step)()) {
  return field_.platform().scheduler.callLater(field_.scope(), ms, [this, step] { (this->*step)(); });
}

// Stops the fade before dropping the overlay. The removal is reported only if the overlay is still
// on the field, and both pointers end up null, so a second call does nothing.
void SnowClearing::takeOff(std::shared_ptr<RunwaySnowOverlay>& overlay,
                           std::shared_ptr<platform::Tween>& fade) {
  if (fade) fade->stop();
  fade = nullptr;
  if (overlay && overlay->parent()) {
    field_.observe("prop", {"remove", overlay->name});
    overlay->removeFromParent();
  }
  overlay = nullptr;
}

// Also runs before the first snowfall, when there is nothing to cancel or remove.
void SnowClearing::endChain() {
  for (platform::DelayedCall* c : {&interval1, &interval2, &interval3, &interval4, &interval5}) c->cancel();
  takeOff(overlay34, alphaTween34);
  takeOff(overlay27, alphaTween27);
  ground_.setRunwayClosed(34, false);
  ground_.setRunwayClosed(27, false);
}

void SnowClearing::snowfall() {
  if (field_.closed()) return;
  endChain();
  platform::Platform& p = field_.platform();
  // Each is inserted at the second place above the background, so runway 27's ends up
  // directly above the snow-ground clip and runway 34's above it.
  overlay34 = std::make_shared<RunwaySnowOverlay>(p.catalog, "34");
  field_.addAboveBackground(overlay34, 2);
  overlay27 = std::make_shared<RunwaySnowOverlay>(p.catalog, "27");
  field_.addAboveBackground(overlay27, 2);
  field_.observe("prop", {"add", overlay34->name});
  field_.observe("prop", {"add", overlay27->name});
  alphaTween34 = overlay34->fadeIn(p.scheduler, field_.scope());
  alphaTween27 = overlay27->fadeIn(p.scheduler, field_.scope());
  startPlowing_delay();
}

void SnowClearing::startPlowing_delay() {
  interval1 = later(startDelayMs, &SnowClearing::startPlowing);
}

void SnowClearing::startPlowing() {
  interval1.cancel();
  dialogs_.openPopup("Runway 34 snow removal in progress.  Do not use runway 34!", Face::supervisor_neutral);
  interval2 = later(noticeMs, &SnowClearing::plow_34);
}

// The runway closes here, not at the notice 20 s earlier, so a landing in between is not fined.
void SnowClearing::plow_34() {
  interval2.cancel();
  if (overlay34) {
    field_.observe("prop", {"play", overlay34->name});
    overlay34->startPloughing();
  }
  // Closes the runway even if there is no overlay to play.
  ground_.setRunwayClosed(34, true);
  interval3 = later(ploughMs, &SnowClearing::plow_34_complete);
}

// Reopens 34 before announcing it. The second popup already warns about 27, which stays open for
// another 25 s.
void SnowClearing::plow_34_complete() {
  interval3.cancel();
  stop_plow_34();
  dialogs_.openPopup("Runway 34 has been cleared and is now open.", Face::supervisor_neutral);
  dialogs_.openPopup("Runway 27 snow removal in progress.  Do not use runway 27!", Face::supervisor_neutral);
  interval4 = later(betweenRunwaysMs, &SnowClearing::mid_plow_delay);
}

void SnowClearing::stop_plow_34() {
  takeOff(overlay34, alphaTween34);
  ground_.setRunwayClosed(34, false);
}

void SnowClearing::mid_plow_delay() {
  interval4.cancel();
  plow_27();
}

void SnowClearing::plow_27() {
  if (overlay27) {
    field_.observe("prop", {"play", overlay27->name});
    overlay27->startPloughing();
  }
  ground_.setRunwayClosed(27, true);
  interval5 = later(ploughMs, &SnowClearing::plow_27_complete);
}

// Last step: no further call is scheduled, so running() turns false.
void SnowClearing::plow_27_complete() {
  interval5.cancel();
  stop_plow_27();
  dialogs_.openPopup("\nBoth runways have been cleared, and are open once again.", Face::supervisor_neutral);
}

void SnowClearing::stop_plow_27() {
  takeOff(overlay27, alphaTween27);
  ground_.setRunwayClosed(27, false);
}

}  // namespace airport6

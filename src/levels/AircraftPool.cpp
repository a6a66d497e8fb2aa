/*
 * Works on the shift's list of aircraft slots, finding a parked one, putting it in play and
 * stepping those in play. An empty pointer in the list is passed over.
 */
#include "levels/AircraftPool.h"

#include "flightPlans/FlightPlan.h"
#include "general/Aircraft.h"

std::shared_ptr<Aircraft> AircraftPool::firstFree() const {
  for (auto& a : aircraft)
    if (a && !a->active) return a;
  return nullptr;
}

void AircraftPool::putInPlay(Aircraft& slot, std::shared_ptr<FlightPlan> plan, const char* phase, double x,
                             double y, double speed, double heading, double altitude, bool show) {
  slot.active = true;
  if (show) slot.visible = true;
  slot.manipulateAircraft(std::move(plan), phase, x, y, speed, speed, heading, heading, altitude, 0);
}

void AircraftPool::move() {
  for (int i = 0; i < static_cast<int>(aircraft.size()); ++i) {
    // Tested at each slot's own turn: an aircraft put in play by an earlier slot's step moves in
    // this same frame if its slot comes later, else from the next frame.
    if (!aircraft[i] || !aircraft[i]->active) continue;
    auto a = aircraft[i];  // a route may hand the aircraft on inside its own step
    a->moveAircraft();
  }
}

void AircraftPool::hideNeedles() {
  for (auto& a : aircraft)
    if (a && a->needlePresent) a->hideNeedle();
}

void AircraftPool::holdLoadingBars() {
  for (auto& a : aircraft)
    if (a && a->loadingAnimationOn && a->loadingBar) a->loadingBar->stop();
}

void AircraftPool::resumeLoadingBars() {
  // A bar on frame 360 is full and stays stopped.
  for (auto& a : aircraft)
    if (a && a->loadingAnimationOn && a->loadingBar && a->loadingBar->currentFrame() != 360)
      a->loadingBar->play();
}

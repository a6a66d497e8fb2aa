#include "general/Explosion.h"

#include "general/Aircraft.h"

Explosion::Explosion(const platform::Catalog& catalog, Aircraft& a)
    : Clip(catalog, asset), aircraft(&a), flight_(a.flightNumber()) {
  mouseEnabled = false;
  addFrameAction(eligibleFrame, [this] {
    if (aircraft->flightNumber() == flight_) aircraft->threeWayElibible = true;
  });
  addFrameAction(endFrame, [this] {
    if (aircraft->flightNumber() != flight_) return;
    stop();
    // The wreck may drop this clip while it ends; the aircraft outlives the call.
    Aircraft* a = aircraft;
    a->explosionComplete();
    a->threeWayElibible = false;
  });
}

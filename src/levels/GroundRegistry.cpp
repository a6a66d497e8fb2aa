/*
 * Keeps fixed tables for gates, aprons, facilities and runways, handing out pointers into the
 * first two so that callers read and write the entries in place.
 */
#include "levels/GroundRegistry.h"

bool* GroundRegistry::gateTaken(int gate) {
  return gate >= 0 && gate < gates ? &taken_[static_cast<size_t>(gate)] : nullptr;
}

std::shared_ptr<Aircraft>* GroundRegistry::holdingSlot(int apron) {
  return apron >= 1 && apron <= 3 ? &holding_[static_cast<size_t>(apron - 1)] : nullptr;
}

void GroundRegistry::clearHoldingSlots() {
  for (auto& held : holding_) held = nullptr;
}

bool GroundRegistry::facilityOpen(int facility) const {
  // Facility 1 has the first flag, and any other number shares the second.
  return facility == 1 ? facilities_[0] : facilities_[1];
}

void GroundRegistry::setFacilityOpen(int facility, bool open) {
  (facility == 1 ? facilities_[0] : facilities_[1]) = open;
}

bool GroundRegistry::runwayClosed(int runway) const {
  // Runway 36 is bit 36; bit 0 is never set.
  return runway >= 1 && runway <= 36 && closed_[static_cast<size_t>(runway)];
}

void GroundRegistry::setRunwayClosed(int runway, bool closed) {
  if (runway >= 1 && runway <= 36) closed_[static_cast<size_t>(runway)] = closed;
}

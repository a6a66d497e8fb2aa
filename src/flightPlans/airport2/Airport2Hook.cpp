/*
 * Runs airport 2's scripted events on the shared shift: the smog overlay comes and goes, and
 * guests spawn and unlock their types.
 */
#include "flightPlans/airport2/Airport2Hook.h"

#include "flightPlans/FieldProp.h"
#include "general/Livery.h"
#include "levels/AirportShift.h"
#include "platform/Platform.h"
#include "tools/AdjustSavedData.h"

namespace airport2 {

void Airport2Hook::add_smog() {
  if (smogOverlay || shift.isClosed()) return;
  smogOverlay = std::make_shared<Smog>(shift.platform().catalog);
  shift.field.addAboveBackground(smogOverlay, 1);
  shift.observe("prop", {"add", smogOverlay->name});
}

void Airport2Hook::remove_smog() {
  if (!smogOverlay) return;
  // The name is read through smogOverlay, so this must come before the pointer is cleared.
  shift.observe("prop", {"remove", smogOverlay->name});
  smogOverlay->removeFromParent();
  smogOverlay = nullptr;
}

std::shared_ptr<Aircraft> Airport2Hook::guest(const Livery& livery) {
  // As the primary runway-03 stream, without the restack.
  static constexpr airports::Arrival approach03{"Runway_03_arrival", -300, 534, 100, 140};
  return shift.spawn(approach03, &livery, false);
}

void Airport2Hook::a380Arrival() {
  if (!guest(Livery::A380_white)) return;
  unlockedA380 = true;
}

void Airport2Hook::concordeArrival() {
  if (!guest(Livery::Concorde)) return;
  // Without adjustSavedData the award is skipped, but the Concorde still joins the draw.
  if (shift.book.adjustSavedData) shift.book.adjustSavedData->achievements("concorde");
  unlockedConcorde = true;
}

}  // namespace airport2

/*
 * Links the shift to the test range and brings in the space shuttle. The constructor lends the
 * range the shift's field, dialogs and pool.
 */
#include "flightPlans/airport4/Airport4Hook.h"

#include "flightPlans/AirportRecord.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"
#include "levels/AirportShift.h"
#include "tools/AdjustSavedData.h"

namespace airport4 {

Airport4Hook::Airport4Hook(AirportShift& shift)
    : AirportHook(shift), testRange(shift.field, shift.dialogs, shift.pool) {}

void Airport4Hook::shuttleArrival() {
  // Repeats the start, heading and 140 of runway 10's primary arrival in the airport record;
  // change both together.
  static const airports::Arrival approach{"Runway_10_arrival", -300, 197, 93.3, 140};
  if (!shift.spawn(approach, &Livery::SpaceShuttle, false)) return;
  // Without saved data the trophy is skipped, but the popup still opens.
  if (shift.book.adjustSavedData) shift.book.adjustSavedData->achievements("shuttle");
  shift.dialogs.openPopup(shuttlePopup, Face::supervisor_happy);
}

}  // namespace airport4

/*
 * Passes the snow checks on to the snowfall and the clearing.
 */
#include "flightPlans/airport6/Airport6Hook.h"

#include "levels/AirportShift.h"

namespace airport6 {

Airport6Hook::Airport6Hook(AirportShift& shift)
    : AirportHook(shift),
      snow(shift.field, 6, snowWindowHeight),
      clearing(shift.field, shift.ground, shift.dialogs) {}

// The snow ground must come first, because the overlays are inserted by depth, directly above it.
void Airport6Hook::createSnow() {
  snow.createSnow();
  clearing.snowfall();
}

void Airport6Hook::removeSnow() {
  snow.removeSnow();
}

}  // namespace airport6

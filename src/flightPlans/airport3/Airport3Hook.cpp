/*
 * Builds the hurricane on the shift's field, held by reference.
 */
#include "flightPlans/airport3/Airport3Hook.h"

#include "levels/AirportShift.h"

namespace airport3 {

Airport3Hook::Airport3Hook(AirportShift& shift) : AirportHook(shift), hurricane(shift.field) {}

}  // namespace airport3

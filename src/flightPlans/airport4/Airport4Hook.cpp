#include "flightPlans/airport4/Airport4Hook.h"

#include "levels/AirportShift.h"

namespace airport4 {

Airport4Hook::Airport4Hook(AirportShift& shift) : AirportHook(shift), testRange(shift) {}

}  // namespace airport4

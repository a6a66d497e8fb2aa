/*
 * Arrivals get one livery here, whatever their route.
 */
#include "flightPlans/AirportHook.h"

#include "general/Aircraft.h"
#include "levels/AirportShift.h"

const Livery* AirportHook::giveArrivalType(Aircraft& aircraft, const std::string&) {
  const Livery* livery = shift.airportRecord().primaryLivery;
  // The record's primaryLivery must be non-null: it is dereferenced unchecked.
  aircraft.setAircraftType(*livery);
  return livery;
}

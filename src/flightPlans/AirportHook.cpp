#include "flightPlans/AirportHook.h"

#include "general/Aircraft.h"
#include "levels/AirportShift.h"

std::string AirportHook::giveArrivalType(Aircraft& aircraft, const std::string&) {
  const std::string livery = shift.airportRecord().primaryLivery;
  aircraft.setAircraftType(livery);
  return livery;
}

// Tools::setFlightInfo: the callsign, the place shown as origin or destination and the
// passenger count, drawn from the flight information of the aircraft's type.
#include <cmath>
#include <span>
#include <string>

#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "platform/Platform.h"
#include "tools/Tools.h"

// The sum is rounded up as a whole: adding 100 first can absorb a product a hair above a
// whole number, which rounding the product alone would lift to the next number.
int Tools::flightNumberFrom(double r) {
  return static_cast<int>(std::ceil(r * 899 + 100));
}

void Tools::setFlightInfo(Aircraft& aircraft) {
  if (!aircraft.type) return;
  const AircraftType::FlightInfo& info = aircraft.type->flightInfo;
  // Types that carry no flight information keep the slot's previous flight's.
  if (info.airlineCodes.empty()) return;

  platform::Random& random = aircraft.platform().random;
  // In this order: the flight number, the airline code, the place, the passengers.
  int number = flightNumberFrom(random.next());
  auto pick = [&random](std::span<const char* const> list) {
    return list[list.size() == 1 ? 0 : draw(random, static_cast<int>(list.size())) - 1];
  };
  const std::string code = pick(info.airlineCodes);
  aircraft.airport = pick(info.places);
  aircraft.passengers =
      info.passengersFrom + (info.passengerRange > 0 ? draw(random, info.passengerRange) : 0);
  aircraft.callsign = code + std::to_string(number);
}

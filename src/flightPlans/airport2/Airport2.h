#pragma once
// Airport 2: three runways and a helipad opened by progress.
// Its record, hook and routes are registered by registerAirport (flightPlans/Airports.h).
namespace airports {
class Registration;
}

namespace airport2 {

void registerAirport(airports::Registration& registration);

}  // namespace airport2

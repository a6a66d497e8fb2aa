#pragma once
// Airport 3: three runways, the float base and the helipad opened by progress.
// Its record, hook and routes are registered by registerAirport (flightPlans/Airports.h).
namespace airports {
class Registration;
}

namespace airport3 {

void registerAirport(airports::Registration& registration);

}  // namespace airport3

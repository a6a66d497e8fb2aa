#pragma once
// Airport 1: three runways, runway 05 and the helipad opened by progress, the first shift's
// tutorial.
// Its record, hook and routes are registered by registerAirport (flightPlans/Airports.h).
namespace airports {
class Registration;
}

namespace airport1 {

void registerAirport(airports::Registration& registration);

}  // namespace airport1

#pragma once
// Airport 6: two runways in the snow.
// Its record, hook and routes are registered by registerAirport (flightPlans/Airports.h).
namespace airports {
class Registration;
}

namespace airport6 {

void registerAirport(airports::Registration& registration);

}  // namespace airport6

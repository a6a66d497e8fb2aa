#pragma once
// Airport 4: two runways by the test range.
// Its record, hook and routes are registered by registerAirport (flightPlans/Airports.h).
namespace airports {
class Registration;
}

namespace airport4 {

void registerAirport(airports::Registration& registration);

}  // namespace airport4

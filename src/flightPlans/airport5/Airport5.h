#pragma once
// Airport 5: the two carriers' decks and a helipad; the carrier types come from its hook.
// Its record, hook and routes are registered by registerAirport (flightPlans/Airports.h).
namespace airports {
class Registration;
}

namespace airport5 {

void registerAirport(airports::Registration& registration);

}  // namespace airport5

#pragma once
// Airport 5: what the carrier route families share. Each carrier route is its family's
// engine bound at construction to the static table of its class (Route::Rows: the points
// in test order, each with the actions of its capture and an optional condition tested
// after the capture; a point is spent even when its condition fails).
#include "flightPlans/Route.h"

namespace airport5 {

// Frees the aircraft's departure spot on ship 1 (gate 6 or 7; any other gate frees
// nothing) and, when gates 6 and 7 are then both free, starts ship 1's departure lift.
Route::Action freeShip1DepartureSpot();

}  // namespace airport5

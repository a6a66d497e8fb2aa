/*
 * Fills the registry with a factory for each carrier route, keyed by airport number and name. The
 * names also link the routes: tables pass them to taxiIn() and catapult(), so an arrival leads to
 * its deck taxi-in and a departure taxi to its catapult.
 */
#include "flightPlans/airport5/Routes.h"

#include <memory>

#include "flightPlans/RouteRegistry.h"
#include "flightPlans/airport5/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport5/apron_arrivals/Apron2_arrival.h"
#include "flightPlans/airport5/apron_departures/Apron1_departure.h"
#include "flightPlans/airport5/apron_departures/Apron1_departureORIG.h"
#include "flightPlans/airport5/apron_departures/Apron2_departure.h"
#include "flightPlans/airport5/arrivals/Runway_28_arrival.h"
#include "flightPlans/airport5/arrivals/Runway_29_arrival.h"
#include "flightPlans/airport5/departures/Runway_29_departure.h"
#include "flightPlans/airport5/departures/Runway_29_departureORIG.h"
#include "flightPlans/airport5/departures/Runway_30_departure.h"

namespace airport5 {

namespace {
// T must offer a static airportNumber and a constructor taking just the aircraft; the route
// arguments are ignored. Each call of the factory makes a new route object.
template <class T>
void add(RouteRegistry& registry, const char* name) {
  registry.add(T::airportNumber, name,
               [](Aircraft& a, const RouteArgs&) -> FlightPlan::Ptr { return std::make_shared<T>(a); });
}
}  // namespace

void registerRoutes(RouteRegistry& registry) {
  // The text is not derived from the type, so renaming a route means changing both, along with any
  // table that names it: Runway_28_arrival, for one, passes "Apron1_arrival".
  add<Runway_28_arrival>(registry, "Runway_28_arrival");
  add<Runway_29_arrival>(registry, "Runway_29_arrival");
  add<Apron1_arrival>(registry, "Apron1_arrival");
  add<Apron2_arrival>(registry, "Apron2_arrival");
  add<Apron1_departureORIG>(registry, "Apron1_departureORIG");
  add<Apron1_departure>(registry, "Apron1_departure");
  add<Apron2_departure>(registry, "Apron2_departure");
  add<Runway_29_departureORIG>(registry, "Runway_29_departureORIG");
  add<Runway_29_departure>(registry, "Runway_29_departure");
  add<Runway_30_departure>(registry, "Runway_30_departure");
}

}  // namespace airport5

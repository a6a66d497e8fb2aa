/*
 * Keeps plans as a flat list of airport, name and factory, and builds them on request. createRoute
 * settles which airport is meant, create looks the entry up, and the entry's factory makes the
 * plan; a miss is logged and gives nullptr, which callers have to expect.
 */
#include "flightPlans/RouteRegistry.h"

#include "flightPlans/Airports.h"

#include "general/Aircraft.h"
#include "platform/Platform.h"

const RouteRegistry& RouteRegistry::instance() {
  return airports::routes();
}

void RouteRegistry::add(int airport, std::string name, Factory factory) {
  for (auto& e : entries_) {
    if (e.airport == airport && e.name == name) {
      e.factory = std::move(factory);
      return;
    }
  }
  entries_.push_back(Entry{airport, std::move(name), std::move(factory)});
}

const RouteRegistry::Entry* RouteRegistry::find(int airport, const std::string& name) const {
  // Two passes, so an airport's own route wins over a shared one registered earlier. The returned
  // pointer is into entries_, and a later add may invalidate it.
  for (auto& e : entries_)
    if (e.airport == airport && e.name == name) return &e;
  for (auto& e : entries_)
    if (e.airport == anyAirport && e.name == name) return &e;
  return nullptr;
}

FlightPlan::Ptr RouteRegistry::create(int airport, const std::string& name, Aircraft& aircraft,
                                      const RouteArgs& args) const {
  const Entry* e = find(airport, name);
  if (!e) {
    aircraft.platform().log.write("route registry: no route \"" + name + "\" at airport " +
                                  std::to_string(airport) + " (slot " + std::to_string(aircraft.arrayPos) +
                                  ")");
    return nullptr;
  }
  return e->factory(aircraft, args);
}

FlightPlan::Ptr createRoute(const std::string& name, Aircraft& aircraft, int airport, const RouteArgs& args) {
  // 0 equals anyAirport, but here it means the aircraft's own airport.
  if (airport == 0) airport = aircraft.airportNumber();
  return RouteRegistry::instance().create(airport, name, aircraft, args);
}

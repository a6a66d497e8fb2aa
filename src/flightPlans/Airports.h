#pragma once
// The six airports: each folder flightPlans/airportN/ registers its record, its hook and
// its routes through one function, airportN::registerAirport, which Airports.cpp calls.
// Readers take an airport's facts from record(n).
#include <functional>
#include <memory>
#include <string>

#include "flightPlans/AirportRecord.h"
#include "flightPlans/RouteRegistry.h"

class AirportHook;
class AirportShift;

namespace airports {

using HookFactory = std::function<std::unique_ptr<AirportHook>(AirportShift&)>;

// What one folder registers: handed to its registration function with its airport number.
class Registration {
 public:
  Registration(int airport, RouteRegistry& routes) : airport_(airport), routes_(&routes) {}
  int airport() const { return airport_; }

  void record(AirportRecord record) { record_ = std::move(record); }
  template <class Hook>
  void hook() {
    hook_ = [](AirportShift& shift) -> std::unique_ptr<AirportHook> { return std::make_unique<Hook>(shift); };
  }
  // A route of this airport, registered under the name its table gives (T::table.name).
  template <class T>
  void route() {
    add(T::table.name, RouteRegistry::plain<T>());
  }
  // A route that also takes the loading time and whether its bar and timer run.
  template <class T>
  void loadingRoute() {
    add(T::table.name, RouteRegistry::withLoading<T>());
  }

  AirportRecord& registeredRecord() { return record_; }
  HookFactory& registeredHook() { return hook_; }

 private:
  void add(std::string name, RouteRegistry::Factory factory) {
    routes_->add(airport_, std::move(name), std::move(factory));
  }

  int airport_;
  RouteRegistry* routes_;
  AirportRecord record_;
  HookFactory hook_;
};

// Whether airport `number` is one of the six.
bool has(int number);
// The record of airport 1 to 6 (any other number: airport 1's).
const AirportRecord& record(int number);
// A new hook of the airport for a shift (any other number: airport 1's).
std::unique_ptr<AirportHook> makeHook(int number, AirportShift& shift);
// The routes of every airport and the plans they share.
const RouteRegistry& routes();

}  // namespace airports

#pragma once
// The registry of plans by class name: spawns, commands, runway drops, route hand-overs
// and the scenario runner build plans through it. Class names repeat across airports
// (each airport's Apron1_arrival is its own route), so a name is looked up for an
// airport first and then among the plans every airport shares (Vectors, GoAround, Hold).
//
// Each airport folder registers its own routes (flightPlans/Airports.h); the table is built
// once on first use and holds no game state.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flightPlans/FlightPlan.h"

class Aircraft;

// Construction arguments some routes take besides the aircraft (airport 3's apron
// departures: the loading time and whether the loading bar and timer run).
struct RouteArgs {
  std::optional<double> delay;
  std::optional<bool> loadingAnimation;
};

class RouteRegistry {
 public:
  using Factory = std::function<FlightPlan::Ptr(Aircraft&, const RouteArgs&)>;
  static constexpr int anyAirport = 0;

  struct Entry {
    int airport;  // 1 to 6, or anyAirport
    std::string name;
    Factory factory;
  };

  // The game's registry: the shared plans and every airport folder's routes.
  static const RouteRegistry& instance();

  // A factory that builds T from the aircraft alone.
  template <class T>
  static Factory plain() {
    return [](Aircraft& a, const RouteArgs&) -> FlightPlan::Ptr { return std::make_shared<T>(a); };
  }
  // A factory for routes that also take the loading time and whether its bar and timer run
  // (airport 3's apron departures).
  template <class T>
  static Factory withLoading() {
    return [](Aircraft& a, const RouteArgs& args) -> FlightPlan::Ptr {
      return std::make_shared<T>(a, args.delay.value_or(T::loadingTime),
                                 args.loadingAnimation.value_or(true));
    };
  }

  // Registers a route; an entry of the same airport and name is replaced.
  void add(int airport, std::string name, Factory factory);

  const Entry* find(int airport, const std::string& name) const;
  // A new plan for the aircraft, or nullptr (logged) when the name is unknown there.
  FlightPlan::Ptr create(int airport, const std::string& name, Aircraft& aircraft,
                         const RouteArgs& args = {}) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Builds the named plan for the aircraft at `airport` (0: the airport of the aircraft's
// level). A missing name returns nullptr and logs.
FlightPlan::Ptr createRoute(const std::string& name, Aircraft& aircraft, int airport = 0,
                            const RouteArgs& args = {});

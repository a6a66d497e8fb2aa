#pragma once
// Airport 5's shift with its spawn timers stopped and its opening traffic returned to the
// pool, whose carriers record each carrier action the routes and lifts call; each then runs
// as the airport runs it (props, lights, lifts). Aircraft fly a carrier type, so their
// speeds are the naval ones.
#include <memory>
#include <string>
#include <vector>

#include "flightPlans/airport5/Airport5Hook.h"
#include "game/flightPlans/GroundFixture.h"
#include "general/Livery.h"
#include "levels/Level5.h"

namespace routes_test {

class CarrierProbe : public Level5 {
 public:
  explicit CarrierProbe(Main& main) : Level5(main) {
    carriers().watcher = [this](const std::string& action) { hooks.push_back(action); };
  }

  airport5::Carriers& carriers() const { return *static_cast<airport5::Airport5Hook&>(hook()).carriers; }

  // Every carrier action the routes and lifts called, in order.
  std::vector<std::string> hooks;
  int count(const std::string& hook) const {
    int n = 0;
    for (const auto& h : hooks) n += h == hook;
    return n;
  }
};

class CarrierFixture : public GroundFixture {
 protected:
  CarrierFixture() {
    // The taxi-out hint of a new hire would pause the shift at the first pushback.
    main->tutorialSeen.taxiOut = true;
    // The props' frame counts of the real art (their runs wrap or rest by them).
    for (const auto& [name, frames] : {std::pair<const char*, int>{"Elevator1_1", 170},
                                       {"Elevator2_1", 170},
                                       {"Elevator1_2", 161},
                                       {"Elevator2_2", 160},
                                       {"Arrestor_large", 76},
                                       {"Arrestor_small", 74},
                                       {"Splash", 30},
                                       {"LargeShipLights", 2},
                                       {"SmallShipLights", 2},
                                       {"LargeCarrier", 1},
                                       {"SmallCarrier", 1}})
      addAsset(name, frames);
  }

  void startCarriers() {
    main->level = 5;
    probe = std::make_shared<CarrierProbe>(*main);
    startShift(5, 1, probe);
    auto keep = level->observer;
    level->observer = [this, keep](const std::string& call, const std::vector<std::string>& args) {
      keep(call, args);
      if (call == "readBack" && args.size() >= 3) readBacks.push_back(args[1] + " " + args[2]);
    };
  }

  // A free slot on the named carrier route, in `phase` at (x, y), a carrier type, as the
  // airport's builders place one (gate first, then the route, then one setter call).
  std::shared_ptr<Aircraft> deck(const std::string& route, const std::string& phase, double x, double y,
                                 double heading, double speed, int gate = 0, double altitude = 0,
                                 const Livery& type = Livery::Tomcat) {
    for (auto& a : level->pool.aircraft) {
      if (a->active) continue;
      a->active = true;
      a->visible = true;
      a->setAircraftType(type);
      a->gate = gate;
      auto plan = createRoute(route, *a);
      EXPECT_TRUE(plan) << route;
      a->manipulateAircraft(plan, phase, x, y, speed, speed, heading, heading, altitude, 0);
      return a;
    }
    ADD_FAILURE() << "no free slot";
    return nullptr;
  }

  // A carrier arrival from its spawn line, as the primary timer makes it.
  std::shared_ptr<Aircraft> inbound(int ship, const Livery& type = Livery::Hawkeye) {
    auto a = ship == 1 ? arrive("Runway_28_arrival", -300, -63, 97, type)
                       : arrive("Runway_29_arrival", 1324, 951, 298.5, type);
    return a;
  }

  bool lightsGreen(int ship) const {
    return ship == 1 ? probe->carriers().largeShipLightsGreen : probe->carriers().smallShipLightsGreen;
  }
  void setLights(int ship, bool green) {
    (ship == 1 ? probe->carriers().largeShipLightsGreen : probe->carriers().smallShipLightsGreen) = green;
  }

  std::shared_ptr<CarrierProbe> probe;
  std::vector<std::string> readBacks;  // "key runway"
};

}  // namespace routes_test

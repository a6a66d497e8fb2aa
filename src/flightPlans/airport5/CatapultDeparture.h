#pragma once
// Airport 5: the catapult departure family. From the hold line the aircraft turns onto
// its catapult, stops at the line-up point under "line_up", creeps into the shuttle and,
// when cleared, is shot off at 90 toward its departure speed; uncleared it creeps on and
// speeds up at the run point all the same. Once, when the speed passes the rotation speed,
// it lifts off ("climbout"), is booked as a departure and climbs; outside the world it
// returns to the pool.
//
// Members: Runway_29_departureORIG (ship 1, from gate 6: frees that spot at lift-off),
// Runway_29_departure (ship 1, from gate 7), Runway_30_departure (ship 2: starts its
// ship's departure lift at the catapult shot point).
#include <vector>

#include "flightPlans/RunwayDeparture.h"
#include "flightPlans/airport5/DeckTable.h"

namespace airport5 {

class CatapultDeparture : public RunwayDeparture {
 public:
  struct Table {
    int airport;
    const char* name;
    const char* panelText;    // "286" or "295"
    double climbTo;           // altitude target at lift-off
    bool freesSpotAtLiftOff;  // ship 1's gate-6 catapult
    Rows points;
  };

  CatapultDeparture(Aircraft& aircraft, const Table& table);

  const Table& table() const { return *table_; }

 protected:
  // ---- actions of the member tables
  static Action lineUpStop();  // speed 0 (the point's condition: "line_up")
  // Into the shuttle at 10, on `h` when given (one setter call).
  static Action creep(std::optional<double> h = std::nullopt);
  // Cleared (either clearance): "takeoff_roll", speed 90, target the departure speed.
  static Action shot();
  static Action runUp();  // target the departure speed, the departure engine sound
  static Action departureLift(int ship);

 private:
  Action liftOff() const;
  const Table* table_;
};

}  // namespace airport5

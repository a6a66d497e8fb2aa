#pragma once
// Airport 5: the deck taxi-in family, from the end of a carrier arrival to a spot on the
// ship's arrival lift. At the gate check the aircraft takes the first free spot of its
// ship (or stops and waits in the ship's waiting slot, as an apron arrival waits for a
// gate); on its spot it parks refuelled in "loading", is listed on the ship's arrival lift
// and, on the ship's last spot, starts the lift, which lowers the listed aircraft out of
// play. Ship 1 fills its two spots in pairs: the gate-1 aircraft waits on its spot until
// a gate-2 aircraft parks.
//
// The turn pause ends at the route's own taxiSpeed, which drops to 0 when the aircraft
// parks: a parked aircraft stays stopped while it turns to its spot and rides the lift.
// Members: Apron1_arrival (ship 1, gates 1 and 2), Apron2_arrival (ship 2, gate 3).
#include <vector>

#include "flightPlans/ApronArrival.h"
#include "flightPlans/airport5/DeckTable.h"

namespace airport5 {

class DeckTaxiIn : public ApronArrival {
 public:
  struct Table {
    int airport;
    const char* name;
    Rows points;  // before the spots: see ApronArrival::Table
    Apron spots;  // the ship's spots in the order given, its waiting slot, roll-on 40
  };

  DeckTaxiIn(Aircraft& aircraft, const Table& table);

  // Speed after a turn pause: 40 until the aircraft parks, then 0.
  double taxiSpeed = 40;
  void resumeMotionAfterTurn() override;

 protected:
  // ---- actions of the member tables
  static Action turnPause();  // pauseForTurn() of 1560 ms
  // The spot: taxiSpeed 0, listed on `ship`'s arrival lift, the lift started when
  // `startsLift`, fuel 100, then one setter call: "loading", speed 0, the spot heading.
  static Action park(int ship, double spotHeading, bool startsLift);
};

}  // namespace airport5

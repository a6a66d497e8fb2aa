#pragma once
// Airport 5: the carrier arrival family. The aircraft flies a fixed approach onto its
// ship's angled deck and touches down at its approach speed. At the lights point a green
// deck catches it: the lights turn red for 15 s and the arrestor cable plays; the aircraft
// slows on the deck, is booked at the taxi-in point and handed to the ship's deck taxi-in
// route. A red deck catches nothing: the remaining deck points go dark, the aircraft rolls
// on at its touchdown speed along the deck's course, and at the splash point off the end
// of the deck it is returned to the pool, the ship's splash plays and a crash is booked.
//
// The lights and the cable belong to the level (its carrier hooks); this route only reads
// the ship's light flag and calls the hooks. Members: Runway_28_arrival (ship 1),
// Runway_29_arrival (ship 2).
#include <string>
#include <vector>

#include "flightPlans/airport5/DeckTable.h"

namespace airport5 {

class CarrierArrival : public Route {
 public:
  struct Table {
    int airport;
    const char* name;
    const char* panelText;  // "278" or "293"
    int touchdownPoint;     // the glide path's threshold (from 1)
    Rows points;
  };

  // Sets the panel text and makes the touchdown point the aircraft's threshold.
  CarrierArrival(Aircraft& aircraft, const Table& table);

  const Table& table() const { return *table_; }

 protected:
  // ---- actions of the member tables
  static Action heading(double h);
  // Phase "landing_roll", altitude and target 0; the speed is left as it is.
  static Action deckTouchdown();
  // The catch test of `ship`'s lights. Green: the lights turn red (the level's toggle)
  // and the cable plays. Red: the `dark` points (from 1) are switched off, which leaves
  // nothing more of this frame's walk to act near here.
  static Action lights(int ship, std::vector<int> dark);
  static Action speedTarget(double v);
  // Books the arrival with its pending bonus, then the ship's deck taxi-in route in
  // "taxi_in" at speed 40 on `heading`.
  static Action taxiIn(std::string deckRoute, double heading);
  // Off the end of the deck: back to the pool, the ship's splash, one crash booked.
  static Action splash(int ship);
  static Condition onTheWater();  // altitude 0

 private:
  const Table* table_;
};

}  // namespace airport5

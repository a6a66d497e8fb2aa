#pragma once
// Airport 5: the carrier departure taxi family, from a departure spot on the deck to the
// catapult. Built on the spot (by the opening traffic or by a departure lift) with the
// deck heading as panel text, refuelled and with a fresh pending bonus; the pilot asks
// for taxi at once, except on the first such route a pool slot carries. There is no
// loading time: whoever builds the route sets the phase. The taxi clearance (pushBack)
// rolls the aircraft forward on its parked heading at 40; it stops at the hold line under
// "hold_short" and is handed to its catapult departure route.
//
// Ship 1's two routes keep their first two points (the turns off the two spots, each
// route for either spot) dark until the pushback: the new departures rise through them
// on the lift. Members: Apron1_departureORIG (gate 6), Apron1_departure (gate 7),
// Apron2_departure (gate 8).
#include <optional>
#include <string>
#include <vector>

#include "flightPlans/airport5/DeckTable.h"

namespace airport5 {

class CarrierDepartureTaxi : public Route {
 public:
  struct Table {
    int airport;
    const char* name;
    const char* panelText;               // "286" or "295", also the read-back
    std::vector<int> darkUntilPushback;  // points (from 1)
    Rows points;
  };

  CarrierDepartureTaxi(Aircraft& aircraft, const Table& table);

  // The taxi clearance: "taxi_out", speed 40 forward, climb target 500, the dark points on.
  void pushBack() override;

  const Table& table() const { return *table_; }

 protected:
  // ---- actions of the member tables
  static Action heading(double h);
  // Under "hold_short": one setter call with speed 0 (and `h` when given); otherwise one
  // with `h` and the speed `otherwise`, when either is given.
  static Action holdLine(std::optional<double> h, std::optional<double> otherwise = std::nullopt);
  static Action freeGate8();
  // The catapult departure route `next` in "past_hold_line".
  static Action catapult(std::string next);

 private:
  const Table* table_;
};

}  // namespace airport5

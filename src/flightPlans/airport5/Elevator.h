#pragma once
// Airport 5: a carrier lift, a clip whose numbered frames carry its actions. An arrival
// lift lowers the aircraft parked on its ship's spots below the deck, rolls them off into
// the hangar and returns them to the pool, then frees the spots and calls in the ship's
// waiting arrival. A departure lift marks its ship's departure spots taken, has the carriers
// create the new departures below the deck at its create frame, raises them and hands
// them to the player in "request_taxi".
//
// A run keeps the very list the carriers give it (their lift list of that ship and way),
// so an aircraft listed later in the run rides too; at its end the carriers get a new
// empty list. Each entry remembers the flight it was listed for, and the lift acts on an
// entry only while its slot still flies that flight and is not a wreck: a slot that
// crashed and flies again is neither moved nor recycled a second time. The frames advance
// with the display whether or not the shift is paused.
//
// Members: Elevator1_1 (ship 1, departures, gates 6 and 7), Elevator1_2 (ship 1, arrivals,
// gates 1 and 2), Elevator2_1 (ship 2, departures, gate 8), Elevator2_2 (ship 2, arrivals,
// gate 3), each bound to its static table.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Clip.h"

class Aircraft;

namespace airport5 {

class Carriers;

// An aircraft listed on a carrier lift, with the flight it was listed for: a lift acts on
// an entry only while its slot still flies that flight.
struct LiftEntry {
  std::shared_ptr<Aircraft> aircraft;
  uint64_t flight = 0;
};
using LiftList = std::shared_ptr<std::vector<LiftEntry>>;

class Elevator : public platform::Clip {
 public:
  struct Table {
    const char* asset;
    int ship;
    bool departures;           // a departure lift (else an arrival lift)
    std::vector<int> gates;    // the spots it marks taken (departures) or frees (arrivals)
    LiftList Carriers::*list;  // the carriers' list this lift runs on
    const char* carrier;       // the ship's deck picture (child name)
    std::vector<int> steps;    // the frames of its raising or lowering steps
    double stepX, stepY;       // one step
    int createFrame;           // departures: createPlanes, then on at `resumeFrame`
    int resumeFrame;
    int offLoadFrame;  // arrivals: after that frame's step
    int recycleFrame;
    int completeFrame;  // animationComplete (arrivals then rest there)
    int holdingSlot;    // arrivals: the waiting slot called in at the end
  };

  Elevator(Carriers& carriers, const Table& table);

  const Table& table() const { return *table_; }

  // Keeps `list`, plays from frame 2; a departure lift marks its spots taken at once,
  // an arrival lift puts the aircraft already listed just below its ship's deck picture.
  void beginAnimation(const LiftList& list);

  // ---- departure lifts
  void createPlanes();
  void nudgeRisingPlanes();
  // ---- arrival lifts
  void nudgeLoweringPlanes();
  void offLoadPlanes();
  void recyclePlanes();
  // The end of a run (either kind).
  void animationComplete();

  LiftList planeArray;  // the list of the current run (empty at rest)

 private:
  // The listed aircraft the lift may still act on.
  std::vector<std::shared_ptr<Aircraft>> livePlanes() const;
  void nudge();
  bool gatesFree() const;

  Carriers& carriers_;
  const Table* table_;
};

}  // namespace airport5

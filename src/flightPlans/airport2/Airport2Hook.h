#pragma once
// What only airport 2 does in a shift: the smog laid over the field while it lasts, and the
// two scripted guests, a first A380 and the Concorde, each of which brings its type into the
// draw (the switches unlockedA380 and unlockedConcorde) once it has come.
#include <memory>

#include "flightPlans/AirportHook.h"
#include "flightPlans/airport2/Smog.h"

namespace airport2 {

class Airport2Hook : public AirportHook {
 public:
  using AirportHook::AirportHook;

  // ---- actions
  // The smog just above the background, at once; nothing while it shows.
  void add_smog();
  void remove_smog();
  // A guest on the runway 03 approach in the first free slot; with none free nothing at all
  // happens (no guest, no award, the type stays out of the draw).
  void a380Arrival();
  // The Concorde also records its award in the profile.
  void concordeArrival();

  std::shared_ptr<Smog> smogOverlay;
  // Switches: the A380 liveries and the Concorde are in the type draw.
  bool unlockedA380 = false;
  bool unlockedConcorde = false;

 private:
  // The guest of that livery on the runway 03 approach, unrestacked; nullptr with a full pool.
  std::shared_ptr<Aircraft> guest(const Livery& livery);
};

}  // namespace airport2

#pragma once
// Challenge 5, played on airport 3: twenty departures stand on the field from the start
// (seven loading at gates 1 to 7, ten taxiing toward their runways, three just past the
// hold lines) and no arrival; all twenty are to be airborne before the 180 s countdown
// ends. Every rotation on a runway counts, also of an arrival that loaded and left again.
#include <string>
#include <vector>

#include "levels/ChallengeShift.h"

struct Livery;

class Challenge5 : public ChallengeShift {
 public:
  static constexpr int rushSize = 20;

  // How a placed departure stands: loaded at its gate (a full loading bar, asking for
  // taxi 100 ms after placement, its type drawn by runway key), taxiing at 40 toward its
  // hold line (no bar, no request), or lined up just past the hold line at speed 0.
  enum class Stand { AtGate, Taxiing, LinedUp };
  // One placed departure, in slot order from slot 0.
  struct Placed {
    Stand stand;
    int gate;
    const char* route;
    double x, y;
    double heading, headingAssigned;
    // At a gate the runway key of the type draw, else the livery.
    struct Type {
      Type(const char* runwayKey) : runwayKey(runwayKey) {}
      Type(const Livery& livery) : livery(&livery) {}
      const char* runwayKey = nullptr;
      const Livery* livery = nullptr;
    } type;
  };
  static const std::vector<Placed>& placed();

  explicit Challenge5(Main& main) : ChallengeShift(main, 5) {}

  int departureCount = rushSize;  // departures still to go

  // The twenty departures in slots 0 to 19, instead of the two first arrivals.
  void establishInitialActivity() override;
  // A rotation on runway 27, 03 or 33.
  void departureCounter() override;
  void countdownTimerComplete() override;

  static std::string timeUpText(int moved);
};

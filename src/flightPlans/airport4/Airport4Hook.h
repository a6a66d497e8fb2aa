#pragma once
// What only airport 4 does in a shift: the story of the military test range played over the
// field and the sand storm (TestRange), and the space shuttle's visit.
#include <memory>
#include <string>

#include "flightPlans/AirportHook.h"
#include "flightPlans/airport4/TestRange.h"

class AirportShift;
class Aircraft;

namespace airport4 {

class Airport4Hook : public AirportHook {
 public:
  static constexpr const char* shuttlePopup = "The space shuttle is coming!  Be cautious of it's high speed!";

  explicit Airport4Hook(AirportShift& shift);

  // ---- the story's actions, played by the test range
  void militaryTraining() { testRange.jetFormationPass(); }
  void skyGas() { testRange.redGlow(); }
  void lightFlash() { testRange.lightFlash(); }
  void ufo() { testRange.ufoFlight(); }
  // The next missile goes astray (set just before the third is fired).
  void awry() { testRange.awry = true; }
  void shootMissile(int silo) { testRange.shootMissile(silo); }
  void add_sandstorm() { testRange.add_sandstorm(); }
  // The space shuttle into the first free slot, on runway 10's approach from the west
  // (not restacked); the profile's shuttle trophy and the popup. With no free slot nothing
  // comes and nothing is recorded.
  void shuttleArrival();

  TestRange testRange;
};

}  // namespace airport4

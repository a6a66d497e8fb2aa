#pragma once
// The missile that went astray: it picks its target once, at launch (the westernmost
// aircraft in play on the field, or pool slot 0), then every frame turns straight at the
// target's picture and flies 20 pixels toward it. Within 30 pixels on both axes the
// target is crashed (the explosion only: the shift books no crash) and the seeker is gone.
//
// The flight of the target is recorded at launch. A target that has left play, is already
// exploding or flies another flight in its slot is not hit: the seeker leaves without a
// crash. (Slot 0 is the target when no aircraft lies west of it, also while it is parked
// idle off the field.)
#include <cstdint>
#include <memory>

#include "flightPlans/airport4/RangeProp.h"

class Aircraft;
class AircraftPool;

class HeatSeeker : public RangeProp {
 public:
  static constexpr double startX = 800;
  static constexpr double startY = -10;
  static constexpr double drawnScale = 0.75;
  static constexpr double hitWithin = 30;  // pixels on both axes

  explicit HeatSeeker(PlayField& field);
  // Adds a seeker on top of the level at its start, chooses its target and starts it.
  static std::shared_ptr<HeatSeeker> launch(PlayField& field, const AircraftPool& pool);

  // The target of a launch from the shift's pool as it stands (nullptr for an empty pool).
  static std::shared_ptr<Aircraft> chooseTarget(const AircraftPool& pool);
  // Whether the target is still the flight chosen at launch and can be hit.
  bool targetStillThere() const;
  // One frame of the chase.
  void chase();

  double speed = 20;  // pixels per frame
  std::shared_ptr<Aircraft> targetPlane;
  uint64_t targetFlight = 0;  // the target's flight number at launch
  double heading = 360;
  double bearingToTargetPlane = 0;
  double dX = 0;
  double dY = 0;

 private:
  void aim();  // dX, dY: from the seeker to the target's picture
};

#pragma once
// The shift's separation pass: every frame, after all aircraft have moved, each pair of
// aircraft in play is tested once, in slot order. Slow aircraft that touch at about the
// same altitude give way (the one pointing more nearly at the other stops); touching
// aircraft of which one is fast collide, and the shift is told (at most one collision a
// frame). The pass keeps no state of its own but the bump speed: waits live in the
// aircraft's stopForTraffic / givingWay fields.
#include <functional>

class Aircraft;
class AircraftPool;

class SeparationPass {
 public:
  // Aircraft at least this far apart in altitude never meet.
  static constexpr double noConflictDistanceVertical = 50;
  // A wait ends once the two are farther apart than this.
  static constexpr double giveWayResumeDistance = 29;

  // A collision of `lower` (the lower slot) with `higher`, in play and not yet booked.
  using Collision = std::function<void(Aircraft& lower, Aircraft& higher)>;

  // The pass over `pool` at the shift's speed factor `speedFactor` (2: double speed).
  SeparationPass(const AircraftPool& pool, const double& speedFactor, Collision collide);

  // Touching aircraft both at or below it give way instead of colliding; 140 from the first
  // pass at double speed on.
  double bumpSpeed = 70;

  void run();
  // The angle between s1's heading and the bearing from s1's picture to s2's, 0 to 180.
  static double positiveRelativeBearing(const Aircraft& s1, const Aircraft& s2);
  // Every aircraft waiting for `slot` goes on (its wreck has left the field).
  void releaseWaitsFor(int slot);

 private:
  const AircraftPool& pool_;
  const double& speedFactor_;
  Collision collide_;
};

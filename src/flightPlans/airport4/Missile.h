#pragma once
// A test missile: an animation of 60 frames laid on top of the level at its silo, north
// of the field. Over its frames the missile rises out of the silo, curves south and east
// across the sky leaving a fading smoke trail, and is past the right edge by frame 60,
// where the animation stops and reports its end (with itself) to whoever fired it.
#include <functional>
#include <memory>
#include <vector>

#include "flightPlans/airport4/RangeProp.h"
#include "platform/display/Geometry.h"

class Missile : public RangeProp {
 public:
  using Report = std::function<void(Missile&)>;
  static constexpr int flightFrames = 60;
  static const platform::Point silos[3];  // silos 1 to 3

  Missile(PlayField& field, Report missileReturn);
  // Adds a missile on top of the level at silo 1, 2 or 3 and plays its flight; nullptr
  // for another silo.
  static std::shared_ptr<Missile> launch(PlayField& field, int silo, Report missileReturn);

  // The missile's place (relative to its silo) and heading at a frame of the flight.
  static platform::Point pathPoint(int frame);
  static double pathHeading(int frame);

  std::shared_ptr<platform::Clip> body;  // the missile itself, moved along the path

 private:
  void showFrame(int frame);
  Report missileReturn_;
  std::vector<std::shared_ptr<platform::Clip>> trail_;
};

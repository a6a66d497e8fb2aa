#pragma once
// A cover over a facility that is not open yet: the works over airport 1's runway 05 (a
// looping animation), a helipad's cover (airports 1, 2, 3 and 5) and airport 3's float-base
// cover. Each kind has one fixed place on its airport's field; a cover lets pointer input
// through to the field. remove() fades it out over 2 s and then takes it off the field.
#include <memory>
#include <string>

#include "flightPlans/CoverKind.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"

class PlayField;

class Cover : public platform::Clip {
 public:
  struct Placement {
    CoverKind kind;
    int airport;
    const char* asset;  // its picture in the catalog
    double x, y;
  };
  static constexpr double fadeMs = 2000;

  // The covers there are, by kind and airport.
  static const Placement* placementOf(CoverKind kind, int airport);

  // The cover of that kind for the airport's field, placed; an unknown pair gives a
  // placeholder picture at (0, 0) (logged).
  Cover(PlayField& field, CoverKind kind, int airport);

  CoverKind coverKind() const { return kind_; }
  // Fades the alpha from 1 to 0 over 2 s (back-in easing), then leaves the level; a second
  // call does nothing.
  void remove();
  bool removing() const { return fade_ != nullptr; }

 private:
  PlayField& field_;
  CoverKind kind_;
  std::shared_ptr<platform::Tween> fade_;
};

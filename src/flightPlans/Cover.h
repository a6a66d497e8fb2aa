#pragma once
// A cover over a facility that is not open yet: works over a runway (a looping animation),
// a helipad's cover or a float base's cover. Its picture and place on the field are its
// airport's (the record's coverPlaces); a cover lets pointer input through to the field.
// remove() fades it out over 2 s and then takes it off the field.
#include <memory>
#include <string>

#include "flightPlans/CoverKind.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"

class PlayField;
namespace airports {
struct CoverPlace;
}

class Cover : public platform::Clip {
 public:
  static constexpr double fadeMs = 2000;

  // Where the airport's record places a cover of that kind; nullptr for none.
  static const airports::CoverPlace* placementOf(CoverKind kind, int airport);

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

#pragma once
// The snow-covered ground of a snow episode (airports 1 and 6): a full-field picture at
// (0, 0) just above the background, blind to pointer input. fadeIn() takes its alpha from
// 0.1 to 1 over 10 s; remove() from 1 to 0 over 10 s (back-in easing both), after which it
// leaves the field.
#include <memory>

#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"

class PlayField;

class SnowOverlay : public platform::Clip {
 public:
  static constexpr double fadeMs = 10000;

  // The airport's snow ground: "SnowOverlay1", "SnowOverlay6".
  SnowOverlay(PlayField& field, int airport);

  // Adds it directly above the background and starts the fade in.
  void show();
  // Fades it out and takes it off the level; a second call does nothing.
  void remove();

 private:
  PlayField& field_;
  std::shared_ptr<platform::Tween> fade_;
  bool removing_ = false;
};

#pragma once
// The base of the test range's story pictures. A prop lies over the field and takes no
// pointer input, so taps go through to the field below. Once started it moves itself every
// display frame, paused or not, until it is done; its frame handler belongs to the level's
// scope, so nothing of it runs after the level has closed.
#include <functional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/Clip.h"

class PlayField;

class RangeProp : public platform::Clip {
 public:
  RangeProp(PlayField& field, const std::string& asset);

  PlayField& field() const { return *p; }
  // True from startMoving() until the prop is done or its level has closed.
  bool moving() const { return motion_.alive(); }

  // Ends the motion and takes the picture off the field.
  void finish();

  PlayField* p;  // the level the prop plays on

 protected:
  // Calls `step` once per display frame from the next frame on.
  void startMoving(std::function<void()> step);
  // Adds the prop on top of the level at (x, y).
  void placeOnTop(double x, double y);

 private:
  platform::Scope motion_;
};

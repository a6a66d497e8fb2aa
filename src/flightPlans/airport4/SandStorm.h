#pragma once
// The sand storm: a 2048 x 768 storm picture slid across the field on a transparent
// canvas (a window of the picture, drawn from it), one pixel left per frame, from just past the right edge
// until it has gone past the left edge, with a sand tint over the ground (SandstormOverlay) that fades in
// once the storm's front has crossed the field, holds while its body passes and fades out behind it. A popup
// announces it on the way in. Runs every frame, paused or not; about 132 s in all. Everything it draws takes
// no pointer input.
#include <memory>

#include "platform/core/Scope.h"
#include "platform/display/Canvas.h"
#include "platform/display/Clip.h"
#include "platform/display/Image.h"

class PlayField;
class DialogQueue;

class SandStorm {
 public:
  static constexpr int sheetWidth = 2048;
  static constexpr int sheetHeight = 768;
  static constexpr int startCounter = 1024;
  static constexpr int popupAt = 700;
  static constexpr int overlayAt = -50;
  static constexpr int fadeOutFrom = -2048;
  static constexpr int endAt = -2146;
  static constexpr double fadeStep = 0.01;
  static constexpr const char* sheetAsset = "SpriteSheet_sand";
  static constexpr const char* overlayAsset = "SandstormOverlay";
  static constexpr const char* popupText = "\nOh great... a nasty sand storm is moving in!";

  // Its pictures are decoded ahead from here on.
  SandStorm(PlayField& field, DialogQueue& dialogs);

  // Makes the canvas, lays it on top of the level, takes the storm sheet and starts
  // animateSand.
  void add_sandstorm();
  // Stops the animation, clears the canvas and drops the sheet and the canvas.
  void remove_sandstorm();
  // The sand tint just above the background, fully transparent.
  void add_sandOverlay();
  void remove_sandOverlay();
  // One frame of the storm.
  void animateSand();

  bool running() const { return motion_.alive(); }

  PlayField* p;
  DialogQueue* dialogs;
  std::shared_ptr<const platform::Image> sheet;  // the storm picture, SpriteSheet_sand
  std::shared_ptr<platform::Canvas> canvas;
  int sandStormPositionCounter = startCounter;  // x at which the sheet is drawn
  std::shared_ptr<platform::Clip> sandstormOverlay;

 private:
  platform::Scope motion_;
  std::shared_ptr<const void> decodedAhead_;
};

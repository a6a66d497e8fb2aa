#pragma once
// Falling snow over the whole field (airports 1 and 6): each display frame, also while the
// shift is paused, one transparent canvas that covers the field and the aircraft shows a
// window of the snow sheet (the renderer draws it from the sheet, nothing is copied). The window's left edge
// steps 5 px a frame through 5, 10, ... 215, 0, so the picture repeats every 44 frames; its height is the
// airport's (700 rows at airport 1, the canvas rows below stay clear; 768 at airport 6).
//
// An episode also lays the airport's snow ground under the aircraft. Each episode makes its
// own ground clip and canvas; the window's offset carries on from the last episode. The
// frame handler belongs to the level's scope, so it ends with the level at the latest.
// The canvas is cleared with its own clear(), the same as copying a transparent picture
// over it.
#include <memory>

#include "flightPlans/SnowOverlay.h"
#include "platform/core/Signal.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"

class PlayField;

class SnowFall {
 public:
  static constexpr int fieldWidth = 1024, fieldHeight = 768;
  static constexpr int step = 5, wrap = 216;  // the window's step, and past this: 0
  static constexpr const char* sheetAsset = "SpriteSheet_snow";

  // The snow of `airport`'s field with a window `windowHeight` rows high; its pictures are
  // decoded ahead from here on.
  SnowFall(PlayField& field, int airport, int windowHeight);
  ~SnowFall();
  SnowFall(const SnowFall&) = delete;
  SnowFall& operator=(const SnowFall&) = delete;

  // The snow ground fading in just above the background, a fresh canvas on top of the
  // level, the sheet, and the frame handler. Nothing while it snows.
  void createSnow();
  // One display frame of snow.
  void animateSnow();
  // Stops the handler, fades the ground out, clears the canvas once more (it stays on the
  // level, empty) and lets go of the canvas and the sheet.
  void removeSnow();
  bool snowing() const { return animation_.connected(); }

  std::shared_ptr<SnowOverlay> snowOverlay1;  // the ground of the current episode
  std::shared_ptr<const platform::Image> sheet;
  std::shared_ptr<platform::Canvas> canvas;
  int snowPositionCounter = 0;

 private:
  PlayField& field_;
  int airport_;
  int windowHeight_;
  platform::Connection animation_;
  std::shared_ptr<const void> decodedAhead_;
};

#pragma once
// Airport 3's hurricane: rain and drifting storm clouds drawn every display frame (also
// while the shift is paused) into two transparent canvases that cover the field and the
// aircraft, and the flood laid on the ground just above the background. Every picture lets
// pointer input through; the frame handler belongs to the level's scope.
#include <array>
#include <memory>

#include "platform/core/Signal.h"
#include "platform/display/Canvas.h"
#include "platform/display/Clip.h"
#include "platform/display/Image.h"

class PlayField;

namespace airport3 {

class Hurricane {
 public:
  static constexpr int clouds = 15;
  static constexpr int fieldWidth = 1024, fieldHeight = 768;
  static constexpr int rainHeight = 700;                     // rows of the rain window
  static constexpr int cloudWidth = 600, cloudHeight = 400;  // the cloud picture's window
  static constexpr int rainStep = 20, rainWrap = 216;        // the rain window's step, and past this: 0
  static constexpr double cloudDrift = 0.5;                  // px to the left per frame
  static constexpr double cloudExit = -600, cloudEntry = 1024;

  explicit Hurricane(PlayField& field);
  ~Hurricane();
  Hurricane(const Hurricane&) = delete;
  Hurricane& operator=(const Hurricane&) = delete;

  // Loads the rain sheet and the cloud picture, puts the rain canvas and then the cloud
  // canvas on top of the level, scatters the fifteen clouds and starts animateRain.
  // Nothing while the rain already falls.
  void createRain();
  // One display frame of rain and clouds.
  void animateRain();
  // Stops the animation and clears both canvases, which stay on the level, empty; the
  // pictures are released, so the clouds no longer show.
  void removeRain();
  // The flood picture at (0, 0) just above the background; nothing while it shows.
  void add_flood();
  void remove_flood();

  // From createRain to removeRain: the level then keeps its aircraft where they are in the
  // display order.
  bool cloudsShowing() const { return cloud != nullptr; }

  const platform::Image* rainSheet = nullptr;
  const platform::Image* cloud = nullptr;
  std::shared_ptr<platform::Canvas> rainSheetCanvas;
  std::shared_ptr<platform::Canvas> cloudCanvas;
  int rainPositionCounter = 0;
  std::array<double, clouds> xPosArray{};
  std::array<double, clouds> yPosArray{};
  std::shared_ptr<platform::Clip> floodOverlay;

 private:
  const platform::Image* loadPicture(const char* name) const;
  std::shared_ptr<platform::Canvas> fieldCanvas(const char* name);
  // A fresh uniform whole number from `offset` to `span + offset`, halves rounded up.
  double draw(double span, double offset) const;

  PlayField& field_;
  platform::Connection animation_;
  platform::Image noPicture_;  // stands for a cloud picture missing from the art
};

}  // namespace airport3

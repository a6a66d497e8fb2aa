#pragma once
// Airport 3's hurricane: rain and drifting storm clouds drawn every display frame (also
// while the shift is paused) into two transparent canvases that cover the field and the
// aircraft, and the flood laid on the ground just above the background. Every picture lets
// pointer input through; the frame handler belongs to the level's scope.
//
// The canvases show windows of other pictures rather than copies: the rain canvas a window
// of the rain sheet, the cloud canvas a window of a layer where the clouds are composed.
// The clouds drift together, so the layer is composed once and then only where something
// new comes into view: a column entering on the right, or a cloud that moved otherwise (one
// that re-entered, or was put somewhere by hand). The layer is a ring of field columns; the
// field shows it from the column the clouds have drifted to. Moving as one, a cloud may show
// a pixel left of where its own position rounds to, never more.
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

  // Its pictures are decoded ahead from here on, so the storm starts without a wait.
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
  // pictures are released, so the clouds no longer show (the cloud layer is kept).
  void removeRain();
  // The flood picture at (0, 0) just above the background; nothing while it shows.
  void add_flood();
  void remove_flood();

  // From createRain to removeRain: the level then keeps its aircraft where they are in the
  // display order.
  bool cloudsShowing() const { return cloud != nullptr; }

  std::shared_ptr<const platform::Image> rainSheet;
  std::shared_ptr<const platform::Image> cloud;
  std::shared_ptr<platform::Canvas> rainSheetCanvas;
  std::shared_ptr<platform::Canvas> cloudCanvas;
  int rainPositionCounter = 0;
  std::array<double, clouds> xPosArray{};
  std::array<double, clouds> yPosArray{};
  std::shared_ptr<platform::Clip> floodOverlay;

 private:
  std::string picturePath(const char* name) const;  // "" when the art lacks it
  std::shared_ptr<const platform::Image> loadPicture(const char* name) const;
  std::shared_ptr<platform::Canvas> fieldCanvas(const char* name);
  // A fresh uniform whole number from `offset` to `span + offset`, halves rounded up.
  double draw(double span, double offset) const;
  // Brings the cloud layer up to date for this frame and shows the field's part of it.
  void showClouds();
  // Composes the strip columns [from, to) of the cloud layer (rows `top` to `bottom`) from
  // every cloud there, in order.
  void composeClouds(int from, int to, int top, int bottom);

  PlayField& field_;
  platform::Connection animation_;
  std::shared_ptr<const void> decodedAhead_;
  // The cloud layer, made with the level and composed afresh by each storm: strip column u
  // (u pixels right of the field's left edge when the storm began) is kept in ring column
  // u mod fieldWidth; the field shows strip columns [drifted_, drifted_ + fieldWidth).
  std::shared_ptr<platform::Canvas> cloudLayer_;
  int framesDrawn_ = 0;                // cloud frames since the storm began
  int drifted_ = 0;                    // whole pixels the clouds have drifted since then
  int composedTo_ = 0;                 // strip columns before this one are composed
  bool cloudsPlaced_ = false;          // the layer holds every cloud at placedX_, placedY_
  std::array<int, clouds> placedX_{};  // where each cloud lies in the layer, strip columns
  std::array<int, clouds> placedY_{};
};

}  // namespace airport3

/*
 * Runs the storm as two independent parts: moving rain and clouds, and a still flood clip. The
 * constructor starts the decoding and makes the cloud layer; createRain then adds the canvases and
 * connects the frame handler. On each frame animateRain moves the cloud positions, showClouds
 * turns them into strip columns, and composeClouds redraws just the stale parts of the layer.
 * Repeating an add or remove call does no harm, as each checks what is already there.
 */
#include "flightPlans/airport3/Hurricane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "flightPlans/FieldProp.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"

namespace airport3 {

Hurricane::Hurricane(PlayField& field) : field_(field) {
  std::vector<std::string> paths;
  for (const char* name : {"rainSpriteSheet", "spriteSheetCloud", "FloodOverlay3"})
    if (std::string path = picturePath(name); !path.empty()) paths.push_back(path);
  decodedAhead_ = field_.platform().images.prefetch(paths);
  // The cloud layer's memory is made (and first touched) now, while the level is built,
  // rather than on the storm's first frame.
  cloudLayer_ = std::make_shared<platform::Canvas>(fieldWidth, fieldHeight);
  cloudLayer_->image();
}

Hurricane::~Hurricane() {
  // The frame handler captures this, so it must not outlive the object.
  animation_.disconnect();
}

std::string Hurricane::picturePath(const char* name) const {
  const platform::Catalog& catalog = field_.platform().catalog;
  const platform::AssetInfo& asset = catalog.get(name);
  return asset.placeholder || asset.images.empty() ? "" : catalog.imagePath(asset, 0);
}

std::shared_ptr<const platform::Image> Hurricane::loadPicture(const char* name) const {
  const std::string path = picturePath(name);
  return path.empty() ? nullptr : field_.platform().images.share(path);
}

std::shared_ptr<platform::Canvas> Hurricane::fieldCanvas(const char* name) {
  auto canvas = std::make_shared<platform::Canvas>(fieldWidth, fieldHeight);
  canvas->name = name;
  fieldProp::letPointerThrough(*canvas);
  field_.addOnTop(canvas);
  return canvas;
}

double Hurricane::draw(double span, double offset) const {
  // The offset is added after rounding: for draw(1324, -300), a random value of 0.5 gives 662 -
  // 300 = 362.
  return platform::roundHalfUp(span * field_.platform().random.next()) + offset;
}

void Hurricane::createRain() {
  if (animation_.connected() || field_.closed()) return;
  rainSheet = loadPicture("rainSpriteSheet");
  cloud = loadPicture("spriteSheetCloud");
  // A missing picture still lets the storm run (and the restacking rule hold).
  if (!cloud) cloud = std::make_shared<const platform::Image>();
  rainSheetCanvas = fieldCanvas("rainSheetCanvas");
  cloudCanvas = fieldCanvas("cloudCanvas");
  field_.observe("prop", {"add", "rainSpriteSheet"});
  field_.observe("prop", {"add", "spriteSheetCloud"});
  // Positions in the layer count from the storm's start, so a second storm must reset them. With
  // cloudsPlaced_ false, the first frame composes the whole view over what the last storm left.
  framesDrawn_ = drifted_ = composedTo_ = 0;
  cloudsPlaced_ = false;
  animation_ = field_.platform().scheduler.onFrame(field_.scope(), [this] { animateRain(); });
  for (int i = 0; i < clouds; ++i) {
    xPosArray[i] = draw(1324, -300);
    yPosArray[i] = draw(750, -150);
  }
}

void Hurricane::animateRain() {
  if (!rainSheetCanvas || !cloudCanvas) return;
  // The window's left edge runs 20, 40 and so on to 200; the next step, 220, is past 216 and
  // becomes 0.
  rainPositionCounter += rainStep;
  if (rainPositionCounter > rainWrap) rainPositionCounter = 0;
  for (int i = 0; i < clouds; ++i) {
    xPosArray[i] -= cloudDrift;
    // At -600 the 600-pixel cloud has just left the field, and 1024 puts it just beyond the right
    // edge, so neither jump is seen.
    if (xPosArray[i] < cloudExit) {
      xPosArray[i] = cloudEntry;
      yPosArray[i] = draw(750, -150);
    }
  }
  showClouds();
  if (rainSheet)
    rainSheetCanvas->showWindow(
        rainSheet, {static_cast<double>(rainPositionCounter), 0, fieldWidth, rainHeight}, {0, 0});
}

void Hurricane::showClouds() {
  ++framesDrawn_;
  drifted_ = static_cast<int>(std::floor(framesDrawn_ * cloudDrift));
  if (!cloud || cloud->pixels.empty() || !cloudLayer_) {
    cloudCanvas->clear();
    return;
  }
  const int left = drifted_, right = drifted_ + fieldWidth;  // the strip columns in view
  // A cloud that moved other than with the others (it re-entered, or was put there) is
  // composed afresh where it was and where it is.
  for (int i = 0; i < clouds; ++i) {
    // Adding the drift back makes a steadily moving cloud stand still in the strip: field x 99
    // with drift 1 is column 100, as at the start. Rounding can shift this by one, as at -0.5 with
    // drift 100, which gives 99. Without the tolerance below, such clouds would be recomposed
    // again and again.
    const int x = static_cast<int>(std::lround(xPosArray[i])) + drifted_;
    const int y = static_cast<int>(yPosArray[i]);
    if (cloudsPlaced_ && std::abs(x - placedX_[i]) <= 1 && y == placedY_[i]) continue;
    const int oldX = placedX_[i], oldY = placedY_[i];
    placedX_[i] = x;
    placedY_[i] = y;
    if (!cloudsPlaced_) continue;
    // The new place is stored first, so this call wipes the cloud from its old columns and the
    // next draws it at the new ones. Both stop at composedTo_, as later columns are composed
    // further down.
    composeClouds(std::max(left, oldX), std::min(composedTo_, oldX + cloudWidth), oldY, oldY + cloudHeight);
    composeClouds(std::max(left, x), std::min(composedTo_, x + cloudWidth), y, y + cloudHeight);
  }
  if (!cloudsPlaced_) composedTo_ = left;
  cloudsPlaced_ = true;
  // The columns coming into view.
  composeClouds(std::max(left, composedTo_), right, 0, fieldHeight);
  composedTo_ = right;
  // With a drift of 1500 the ring starts at column 476: columns 476 to 1023 are shown from x 0,
  // then columns 0 to 475 from x 548.
  const int ring = left % fieldWidth;
  cloudCanvas->showWindow(cloudLayer_, {double(ring), 0, double(fieldWidth - ring), fieldHeight}, {0, 0});
  if (ring > 0)
    cloudCanvas->addWindow(cloudLayer_, {0, 0, double(ring), fieldHeight}, {double(fieldWidth - ring), 0});
}

void Hurricane::composeClouds(int from, int to, int top, int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, fieldHeight);
  if (to <= from || bottom <= top) return;
  // The strip columns fall in at most two runs of the ring.
  for (int start = from; start < to;) {
    // A run stops at the ring's end: 1000 to 1100 becomes 1000 to 1024, then 1024 to 1100 at ring
    // column 0. Callers keep the range within the field's width, or the second run would overwrite
    // the first.
    const int ring = start % fieldWidth;
    const int end = std::min(to, start + (fieldWidth - ring));
    std::vector<platform::Canvas::Copy> copies;
    for (int i = 0; i < clouds; ++i) {
      const int x0 = std::max(start, placedX_[i]), x1 = std::min(end, placedX_[i] + cloudWidth);
      const int y0 = std::max(top, placedY_[i]), y1 = std::min(bottom, placedY_[i] + cloudHeight);
      if (x1 <= x0 || y1 <= y0) continue;
      copies.push_back(
          {cloud,
           {double(x0 - placedX_[i]), double(y0 - placedY_[i]), double(x1 - x0), double(y1 - y0)},
           {double(ring + x0 - start), double(y0)}});
    }
    // The storm's first frame composes the whole layer: the library's workers share it out
    // while the frame goes on, and the field waits for it only when it draws the clouds.
    cloudLayer_->compose({double(ring), double(top), double(end - start), double(bottom - top)},
                         std::move(copies), &field_.platform().images);
    start = end;
  }
}

void Hurricane::removeRain() {
  // The removal is reported just when a storm was running, so this must come before the
  // disconnect.
  if (animation_.connected()) {
    field_.observe("prop", {"remove", "rainSpriteSheet"});
    field_.observe("prop", {"remove", "spriteSheetCloud"});
  }
  animation_.disconnect();
  if (rainSheetCanvas) rainSheetCanvas->clear();
  if (cloudCanvas) cloudCanvas->clear();
  rainSheetCanvas = nullptr;
  cloudCanvas = nullptr;
  rainSheet = nullptr;
  cloud = nullptr;
}

void Hurricane::add_flood() {
  if (floodOverlay || field_.closed()) return;
  floodOverlay = std::make_shared<platform::Clip>(field_.platform().catalog, "FloodOverlay3");
  floodOverlay->name = "floodOverlay";
  fieldProp::letPointerThrough(*floodOverlay);
  field_.addAboveBackground(floodOverlay, 1);
  field_.observe("prop", {"add", floodOverlay->name});
}

void Hurricane::remove_flood() {
  if (floodOverlay) {
    // Reported while the clip still exists, since its name is read here.
    field_.observe("prop", {"remove", floodOverlay->name});
    floodOverlay->removeFromParent();
  }
  floodOverlay = nullptr;
}

}  // namespace airport3

#include "flightPlans/airport3/Hurricane.h"

#include "flightPlans/FieldProp.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"

namespace airport3 {

Hurricane::Hurricane(PlayField& field) : field_(field) {}

Hurricane::~Hurricane() {
  animation_.disconnect();
}

const platform::Image* Hurricane::loadPicture(const char* name) const {
  platform::Platform& p = field_.platform();
  const platform::AssetInfo& asset = p.catalog.get(name);
  if (asset.placeholder || asset.images.empty()) return nullptr;
  return p.images.load(p.catalog.imagePath(asset, 0));
}

std::shared_ptr<platform::Canvas> Hurricane::fieldCanvas(const char* name) {
  auto canvas = std::make_shared<platform::Canvas>(fieldWidth, fieldHeight);
  canvas->name = name;
  fieldProp::letPointerThrough(*canvas);
  field_.addOnTop(canvas);
  return canvas;
}

double Hurricane::draw(double span, double offset) const {
  return platform::roundHalfUp(span * field_.platform().random.next()) + offset;
}

void Hurricane::createRain() {
  if (animation_.connected() || field_.closed()) return;
  rainSheet = loadPicture("rainSpriteSheet");
  cloud = loadPicture("spriteSheetCloud");
  // A missing picture still lets the storm run (and the restacking rule hold).
  if (!cloud) cloud = &noPicture_;
  rainSheetCanvas = fieldCanvas("rainSheetCanvas");
  cloudCanvas = fieldCanvas("cloudCanvas");
  field_.observe("prop", {"add", "rainSpriteSheet"});
  field_.observe("prop", {"add", "spriteSheetCloud"});
  animation_ = field_.platform().scheduler.onFrame(field_.scope(), [this] { animateRain(); });
  for (int i = 0; i < clouds; ++i) {
    xPosArray[i] = draw(1324, -300);
    yPosArray[i] = draw(750, -150);
  }
}

void Hurricane::animateRain() {
  if (!rainSheetCanvas || !cloudCanvas) return;
  rainPositionCounter += rainStep;
  if (rainPositionCounter > rainWrap) rainPositionCounter = 0;
  cloudCanvas->clear();
  for (int i = 0; i < clouds; ++i) {
    xPosArray[i] -= cloudDrift;
    if (xPosArray[i] < cloudExit) {
      xPosArray[i] = cloudEntry;
      yPosArray[i] = draw(750, -150);
    }
    if (cloud)
      cloudCanvas->copyPixels(*cloud, {0, 0, cloudWidth, cloudHeight}, {xPosArray[i], yPosArray[i]}, true);
  }
  if (rainSheet)
    rainSheetCanvas->copyPixels(
        *rainSheet, {static_cast<double>(rainPositionCounter), 0, fieldWidth, rainHeight}, {0, 0}, false);
}

void Hurricane::removeRain() {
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
    field_.observe("prop", {"remove", floodOverlay->name});
    floodOverlay->removeFromParent();
  }
  floodOverlay = nullptr;
}

}  // namespace airport3

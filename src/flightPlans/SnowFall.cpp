/*
 * Runs snow episodes over the play field. The constructor starts decoding the pictures, createSnow
 * puts up the ground and canvas and connects the frame handler, animateSnow moves the window, and
 * removeSnow takes it all down. The animation_ connection doubles as the snowing state, so there
 * is no separate flag to keep in step.
 */
#include "flightPlans/SnowFall.h"

#include "flightPlans/FieldProp.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

SnowFall::SnowFall(PlayField& field, int airport, int windowHeight)
    : field_(field), airport_(airport), windowHeight_(windowHeight) {
  const platform::Catalog& catalog = field_.platform().catalog;
  std::vector<std::string> paths;
  for (const std::string& name : {std::string(sheetAsset), "SnowOverlay" + std::to_string(airport)})
    if (const platform::AssetInfo& a = catalog.get(name); !a.placeholder && !a.images.empty())
      paths.push_back(catalog.imagePath(a, 0));
  // Kept in a member so that the handle lives as long as this object.
  decodedAhead_ = field_.platform().images.prefetch(paths);
}

SnowFall::~SnowFall() {
  // The handler captures this and must not outlive it.
  animation_.disconnect();
}

void SnowFall::createSnow() {
  if (snowing() || field_.closed()) return;
  snowOverlay1 = std::make_shared<SnowOverlay>(field_, airport_);
  snowOverlay1->show();

  canvas = std::make_shared<platform::Canvas>(fieldWidth, fieldHeight);
  canvas->name = "snowCanvas";
  fieldProp::letPointerThrough(*canvas);
  field_.addOnTop(canvas);
  field_.observe("prop", {"add", sheetAsset});

  platform::Platform& p = field_.platform();
  const platform::AssetInfo& asset = p.catalog.get(sheetAsset);
  // With no usable picture the sheet stays null, and animateSnow clears the canvas instead.
  sheet = asset.placeholder || asset.images.empty() ? nullptr : p.images.share(p.catalog.imagePath(asset, 0));
  animation_ = p.scheduler.onFrame(field_.scope(), [this] { animateSnow(); });
}

void SnowFall::animateSnow() {
  if (!canvas) return;
  snowPositionCounter += step;
  // After 215 comes 220, which is past 216, so the window returns to 0.
  if (snowPositionCounter > wrap) snowPositionCounter = 0;
  if (sheet)
    canvas->showWindow(
        sheet, {static_cast<double>(snowPositionCounter), 0, fieldWidth, static_cast<double>(windowHeight_)},
        {0, 0});
  else
    canvas->clear();
}

void SnowFall::removeSnow() {
  if (!snowing()) return;
  // Disconnecting also makes snowing() false, so a repeated call returns early.
  animation_.disconnect();
  if (snowOverlay1) snowOverlay1->remove();
  if (canvas) canvas->clear();
  field_.observe("prop", {"remove", sheetAsset});
  canvas = nullptr;
  sheet = nullptr;
}

#include "flightPlans/SnowFall.h"

#include "flightPlans/FieldProp.h"
#include "levels/Level.h"
#include "platform/Platform.h"

SnowFall::SnowFall(Level& level, int airport, int windowHeight)
    : level_(level), airport_(airport), windowHeight_(windowHeight) {}

SnowFall::~SnowFall() {
  animation_.disconnect();
}

void SnowFall::createSnow() {
  if (snowing() || level_.isClosed()) return;
  snowOverlay1 = std::make_shared<SnowOverlay>(level_, airport_);
  snowOverlay1->show();

  canvas = std::make_shared<platform::Canvas>(fieldWidth, fieldHeight);
  canvas->name = "snowCanvas";
  fieldProp::letPointerThrough(*canvas);
  level_.addChild(canvas);
  level_.observe("prop", {"add", sheetAsset});

  platform::Platform& p = level_.platform();
  const platform::AssetInfo& asset = p.catalog.get(sheetAsset);
  sheet = asset.placeholder || asset.images.empty() ? nullptr : p.images.load(p.catalog.imagePath(asset, 0));
  animation_ = p.scheduler.onFrame(level_.scope(), [this] { animateSnow(); });
}

void SnowFall::animateSnow() {
  if (!canvas) return;
  snowPositionCounter += step;
  if (snowPositionCounter > wrap) snowPositionCounter = 0;
  canvas->clear();
  if (sheet)
    canvas->copyPixels(
        *sheet, {static_cast<double>(snowPositionCounter), 0, fieldWidth, static_cast<double>(windowHeight_)},
        {0, 0}, false);
}

void SnowFall::removeSnow() {
  if (!snowing()) return;
  animation_.disconnect();
  if (snowOverlay1) snowOverlay1->remove();
  if (canvas) canvas->clear();
  level_.observe("prop", {"remove", sheetAsset});
  canvas = nullptr;
  sheet = nullptr;
}

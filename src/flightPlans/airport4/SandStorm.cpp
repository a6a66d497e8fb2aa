/*
 * Drives a whole storm from one counter that drops by 1 per frame. add_sandstorm() sets up the
 * canvas and the frame handler; animateSand() then uses the counter both as the picture's x and as
 * the clock for the popup, the tint and the end. The canvas and the tint are separate layers with
 * their own add and remove methods.
 */
#include "flightPlans/airport4/SandStorm.h"

#include "flightPlans/FieldProp.h"
#include "general/Vocabulary.h"
#include "levels/DialogQueue.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

SandStorm::SandStorm(PlayField& field, DialogQueue& queue) : p(&field), dialogs(&queue) {
  // Without this, running() could be true before any storm, and add_sandstorm() would return at
  // once.
  motion_.end();
  const platform::Catalog& catalog = field.platform().catalog;
  std::vector<std::string> paths;
  // A placeholder or an asset without images has no picture to decode ahead, so it is skipped.
  for (const char* name : {sheetAsset, overlayAsset})
    if (const platform::AssetInfo& a = catalog.get(name); !a.placeholder && !a.images.empty())
      paths.push_back(catalog.imagePath(a, 0));
  decodedAhead_ = field.platform().images.prefetch(paths);
}

void SandStorm::add_sandstorm() {
  if (running()) return;
  platform::Platform& platform = p->platform();
  canvas = std::make_shared<platform::Canvas>(1024, 768);
  canvas->name = "sandstorm";
  fieldProp::letPointerThrough(*canvas);
  p->addOnTop(canvas);
  p->observe("prop", {"add", sheetAsset});
  const platform::AssetInfo& art = platform.catalog.get(sheetAsset);
  sheet = art.placeholder ? nullptr : platform.images.share(platform.catalog.imagePath(art, 0));
  // A missing picture does not stop the storm: the counter still runs, so the popup, the tint and
  // the end come as usual.
  if (!sheet)
    platform.log.write(std::string("SandStorm: no picture for ") + sheetAsset + "; the storm runs unseen");
  motion_ = platform::Scope::childOf(p->scope());
  platform.scheduler.onFrame(motion_, [this] { animateSand(); });
}

// Leaves the tint in place. Without a canvas nothing is reported, so a repeated call adds no
// second removal.
void SandStorm::remove_sandstorm() {
  motion_.end();
  if (canvas) {
    canvas->clear();
    canvas->removeFromParent();
    p->observe("prop", {"remove", sheetAsset});
  }
  canvas.reset();
  sheet = nullptr;
}

void SandStorm::add_sandOverlay() {
  if (sandstormOverlay) return;
  sandstormOverlay = std::make_shared<platform::Clip>(p->platform().catalog, overlayAsset);
  sandstormOverlay->name = overlayAsset;
  fieldProp::letPointerThrough(*sandstormOverlay);
  sandstormOverlay->alpha = 0;
  p->addAboveBackground(sandstormOverlay, 1);
  p->observe("prop", {"add", overlayAsset});
}

void SandStorm::remove_sandOverlay() {
  if (!sandstormOverlay) return;
  sandstormOverlay->removeFromParent();
  p->observe("prop", {"remove", overlayAsset});
  sandstormOverlay.reset();
}

// The counter drops before it is used, so the first picture is drawn at x = 1023. As it moves by
// exactly 1, the equality tests below each hit on a single frame: the popup on frame 324 and the
// end on frame 3170.
void SandStorm::animateSand() {
  --sandStormPositionCounter;
  const int at = sandStormPositionCounter;
  if (at == popupAt) dialogs->openPopup(popupText, Face::supervisor_neutral);
  if (at == overlayAt) add_sandOverlay();
  // The tint is added at -50 with opacity 0 and gains 0.01 a frame from -51, so it is full near
  // -150. The lower bound keeps this step from running together with the fade-out.
  if (sandstormOverlay && at < overlayAt && at > -sheetWidth && sandstormOverlay->alpha < 1)
    sandstormOverlay->alpha += fadeStep;
  if (canvas) {
    if (sheet)
      canvas->showWindow(sheet, {0, 0, double(sheetWidth), double(sheetHeight)}, {double(at), 0});
    else
      canvas->clear();
  }
  // From -2048 to -2146 there are 99 steps of 0.01, so the tint is almost invisible when it is
  // removed.
  if (sandstormOverlay && at <= fadeOutFrom) sandstormOverlay->alpha -= fadeStep;
  if (at == endAt) {
    // The tint needs its own call, as remove_sandstorm() takes away only the canvas and the sheet.
    remove_sandstorm();
    remove_sandOverlay();
  }
}

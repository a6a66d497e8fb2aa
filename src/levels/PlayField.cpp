/*
 * Gives props a narrow way into the level: most methods forward to level_, so the field keeps no
 * shift state beyond the background and its picture. Timers and fades are tied to the level's
 * scope, and display order comes from the level's child list. makeBackground comes before
 * addAboveBackground wherever a prop has to be placed relative to the picture.
 */
#include "levels/PlayField.h"

#include <algorithm>

#include "general/Main.h"
#include "levels/Level.h"
#include "platform/Platform.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"

namespace {

// The background: a container whose own content is the whole play field, so that every
// press on the field that nothing above takes reaches it.
class Background : public platform::Sprite {
 public:
  platform::Rect contentBounds() const override { return platform::Rect{0, 0, 1024, 768}; }
};

}  // namespace

PlayField::PlayField(Level& level) : level_(level) {}

platform::Platform& PlayField::platform() const {
  return level_.platform();
}

const platform::Scope& PlayField::scope() const {
  return level_.scope();
}

bool PlayField::closed() const {
  return level_.isClosed();
}

void PlayField::observe(const std::string& call, const std::vector<std::string>& args) const {
  level_.observe(call, args);
}

Sounds* PlayField::sounds() const {
  return level_.main().sounds.get();
}

platform::Sprite& PlayField::surface() const {
  return level_;
}

std::shared_ptr<platform::Timer> PlayField::startTimer(double ms, int repeat, std::function<void()> fn) {
  auto t = platform().scheduler.createTimer(scope(), ms, repeat);
  // Connected before the start, so the handler is in place when the timer begins to run.
  t->timer.connect(scope(), std::move(fn));
  t->start();
  return t;
}

void PlayField::makeBackground(const std::string& clipName) {
  bg = std::make_shared<Background>();
  bg->name = "bg";
  bg_image = std::make_shared<platform::Clip>(platform().catalog, clipName);
  // The picture takes no presses itself, which leaves them to bg.
  bg_image->mouseEnabled = false;
  bg->addChild(bg_image);
  level_.addChildAt(bg, 0);
}

void PlayField::addOnTop(const std::shared_ptr<platform::DisplayObject>& prop) {
  level_.addChild(prop);
}

void PlayField::addAboveBackground(const std::shared_ptr<platform::DisplayObject>& prop, int place) {
  int bgIndex = bg ? level_.getChildIndex(bg.get()) : -1;
  // With bg at index 0, place 1 gives index 1; with no background, -1 + 1 gives 0. The lower bound
  // keeps a negative sum from wrapping to a huge size_t.
  level_.addChildAt(prop, static_cast<size_t>(std::max(0, bgIndex + place)));
}

bool PlayField::holds(const platform::DisplayObject& prop) const {
  return prop.parent() == &level_;
}

std::shared_ptr<platform::Tween> PlayField::fadeOutAndRemove(
    const std::shared_ptr<platform::DisplayObject>& prop, double ms) {
  auto fade = platform::Tween::property(platform().scheduler, scope(), prop, &platform::DisplayObject::alpha,
                                        1, 0, ms, platform::Easing::BackIn);
  // The handler holds the prop weakly, so it does not itself keep the prop alive.
  std::weak_ptr<platform::DisplayObject> weak = prop;
  fade->finished.connect(scope(), [weak] {
    if (auto p = weak.lock()) p->removeFromParent();
  });
  return fade;
}

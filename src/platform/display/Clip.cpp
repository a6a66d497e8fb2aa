#include "platform/display/Clip.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

Clip::Clip(const Catalog& catalog, const std::string& assetName)
    : catalog_(&catalog), asset_(&catalog.get(assetName)) {}

Clip::~Clip() {
  if (listedOn_) listedOn_->unlistClip(*this);
}

void Clip::relist() {
  Stage* on = playing_ ? stage() : nullptr;
  if (on == listedOn_) return;
  if (listedOn_) listedOn_->unlistClip(*this);
  listedOn_ = on;
  if (on) on->listClip(*this);
}

void Clip::setPlaying(bool on) {
  playing_ = on;
  relist();
}

void Clip::checkFrame(int frame, const char* what) const {
  if (asset_->placeholder || (frame >= 1 && frame <= asset_->frameCount())) return;
  catalog_->noteFrameFault("\"" + asset_->name + "\": " + what + " frame " + std::to_string(frame) + " of " +
                           std::to_string(asset_->frameCount()));
}

void Clip::checkLabel(const std::string& label) const {
  if (asset_->placeholder || asset_->frameOfLabel(label)) return;
  catalog_->noteFrameFault("\"" + asset_->name + "\": no label \"" + label + "\"");
}

int Clip::totalFrames() const {
  return asset_->placeholder ? std::max(asset_->frameCount(), usedFrames_) : asset_->frameCount();
}

std::string Clip::currentLabel() const {
  for (const auto& [label, frame] : asset_->labels)
    if (frame == frame_) return label;
  return "";
}

void Clip::play() {
  setPlaying(true);
}
void Clip::stop() {
  setPlaying(false);
}

void Clip::gotoAndStop(int frame) {
  setPlaying(false);
  enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
  setPlaying(true);
  enterFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
  checkLabel(label);
  if (const int f = asset_->frameOfLabel(label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(const std::string& label) {
  checkLabel(label);
  if (const int f = asset_->frameOfLabel(label)) gotoAndPlay(f);
}

void Clip::nextFrame() {
  setPlaying(false);
  if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}

void Clip::prevFrame() {
  setPlaying(false);
  if (frame_ > 1) enterFrame(frame_ - 1);
}

void Clip::addFrameAction(int frame, std::function<void()> fn) {
  checkFrame(frame, "an action on");
  if (asset_->placeholder) usedFrames_ = std::max(usedFrames_, frame);
  if (fn)
    actions_[frame] = std::move(fn);
  else
    actions_.erase(frame);
}

void Clip::step() {
  if (!playing_ || totalFrames() <= 1) return;
  enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

// Moves to a frame (clamped to the clip's frames) and runs its action, unless the clip
// already shows that frame. The action may remove, destroy or re-target its own clip:
// the clip and the action are kept alive until it returns.
void Clip::enterFrame(int frame) {
  // The usual case, a picture told each frame to show the frame it shows: nothing to note.
  if (frame == frame_ && !asset_->placeholder) return;
  if (asset_->placeholder) usedFrames_ = std::max(usedFrames_, frame);
  checkFrame(frame, "went to");
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == frame_) return;
  frame_ = frame;
  auto it = actions_.find(frame);
  if (it == actions_.end()) return;
  auto keep = weak_from_this().lock();
  std::function<void()> action = it->second;
  action();
}

}  // namespace platform

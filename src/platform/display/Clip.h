#pragma once
// A picture or an animation from the catalog: numbered frames from 1, labels, play and
// stop, go to a frame or label, and actions that run when a frame is reached (by playing
// or by a go-to). A playing clip on the stage advances one frame per display frame and
// wraps from its last frame to frame 1. An action may remove or destroy its own clip.
// A new clip rests on frame 1 and does not play until play() is called. Frame numbers
// outside 1..totalFrames() are clamped; a go-to of the frame already shown, or of an
// unknown label, runs no action (so an action may safely go to its own frame). A go-to of
// a frame outside the asset's frames, a frame action beyond them, or a go-to of a label the
// asset lacks is noted to the catalog (Catalog::frameFaults), naming the asset.
//
// A clip of a placeholder (a name missing from the catalog) has as many frames as the
// code uses: the highest frame it went to or gave an action, so that game logic runs the
// same before its art exists.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/Catalog.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Clip : public DisplayObject {
 public:
  Clip(const Catalog& catalog, const std::string& assetName);
  ~Clip() override;
  Kind kind() const override { return Kind::Clip; }

  const AssetInfo& asset() const { return *asset_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  std::string currentLabel() const;  // the label of the current frame, or ""
  bool playing() const { return playing_; }

  void play();
  void stop();
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();

  // Runs `fn` each time `frame` is reached; replaces an earlier action of that frame.
  void addFrameAction(int frame, std::function<void()> fn);
  void clearFrameActions() { actions_.clear(); }

  // One display frame: a playing clip moves to its next frame. Called by the stage.
  void step();

  Rect contentBounds() const override { return asset_->localBounds(); }

 protected:
  void stageSet() final { relist(); }

 private:
  void setPlaying(bool on);
  // Joins or leaves the playing list of the stage it is on, as it now plays or rests.
  void relist();
  void enterFrame(int frame);
  // Notes a request beyond the art to the catalog; placeholders take every frame.
  void checkFrame(int frame, const char* what) const;
  void checkLabel(const std::string& label) const;
  const Catalog* catalog_;
  const AssetInfo* asset_;
  int frame_ = 1;
  bool playing_ = false;
  Stage* listedOn_ = nullptr;  // the stage whose playing list holds this clip
  int usedFrames_ = 1;         // highest frame the code named (placeholders only)
  std::map<int, std::function<void()>> actions_;
};

// A single still picture from the catalog (a background, an icon): a clip that does not play.
using Picture = Clip;

}  // namespace platform

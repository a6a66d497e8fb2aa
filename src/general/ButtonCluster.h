#pragma once
// The play-style pair of one airport window on the level chooser: an endurance and a
// sudden-death button on a panel that covers the window, with a hover tip for each, opened
// beside the pair on the cluster's side ("right" or "left") so that it stays on the screen.
//
// On a touch screen the finger that opens the cluster also presses whatever of it lies under
// the finger; that press is the tap on the window, not a choice, so a button acts only on a
// press that comes after the cluster was shown.
#include <functional>
#include <memory>
#include <string>

#include "general/MenuLayout.h"
#include "general/TextButton.h"
#include "platform/core/Scope.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "popups/MouseOverPopupOwner.h"

namespace platform {
struct Platform;
class Stage;
}  // namespace platform

class ButtonCluster : public platform::Sprite, public MouseOverPopupOwner {
 public:
  ButtonCluster(platform::Platform& platform, std::string leftOrRight);

  std::string leftOrRight;
  std::shared_ptr<platform::Clip> panel;
  std::shared_ptr<TextButton> enduranceButton;
  std::shared_ptr<TextButton> suddenDeathButton;

  // Gives one of the two buttons its click action.
  void onChoose(TextButton& button, std::function<void()> action);
  // The cluster's area in screen pixels (its panel), which the pointer leaves to close it.
  platform::Rect area() const;
  // The cluster's controls for a side, in the order they are built, and what was built.
  static const MenuLayout::Table& layout(const std::string& side);
  const std::vector<MenuLayout::Placed>& laidOut() const { return laid_; }

  static constexpr double kWidth = 316;
  static constexpr double kHeight = 300;
  static constexpr double kButtonX = 24;
  static constexpr double kEnduranceY = 64;
  static constexpr double kSuddenDeathY = 172;
  static constexpr double kButtonWidth = 268;
  static constexpr double kButtonHeight = 96;

 protected:
  void onStageChanged(platform::Stage* stage) override;

 private:
  platform::Platform& platform_;
  platform::Scope scope_;
  std::vector<MenuLayout::Placed> laid_;
  double shownAt_ = -1;
  bool pressAfterShown_ = false;
};

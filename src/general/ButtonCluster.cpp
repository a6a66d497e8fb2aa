/*
 * Builds the two play-style buttons from a layout table, gives them their hover tips and filters
 * their clicks by time. Joining the stage records the moment of showing, each press is compared
 * with that moment, and the click that follows runs its action only if the press came later.
 */
#include "general/ButtonCluster.h"

#include "platform/Platform.h"
#include "platform/core/Scheduler.h"

namespace {

using Piece = MenuLayout::Kind;

// The pair with its tips opened at x `tipX` in the cluster's space.
MenuLayout::Table pair(double tipX) {
  using C = ButtonCluster;
  return {
      {Piece::Picture, "panel", {0, 0, C::kWidth, C::kHeight}, {.art = "ButtonClusterPanel"}},
      // The art carries the words.
      {Piece::Button,
       "enduranceButton",
       {C::kButtonX, C::kEnduranceY, C::kButtonWidth, C::kButtonHeight},
       {.art = "EnduranceButton",
        .tip = "\nMove as many planes as you can, 2 crashes allowed",
        .tipAt = {tipX, C::kEnduranceY}}},
      {Piece::Button,
       "suddenDeathButton",
       {C::kButtonX, C::kSuddenDeathY, C::kButtonWidth, C::kButtonHeight},
       {.art = "SuddenDeathButton",
        .tip = "\nMove as many planes as you can; a single crash ends the game.",
        .tipAt = {tipX, C::kSuddenDeathY}}},
  };
}

}  // namespace

const MenuLayout::Table& ButtonCluster::layout(const std::string& side) {
  // Tips open beside the pair: right of it for "right", left of it for "left".
  static const MenuLayout::Table right = pair(kWidth + 4);
  // Starts the popup its own width plus 4 to the left of the panel's edge at 0, so it ends 4 short
  // of the panel.
  static const MenuLayout::Table left = pair(-MouseOverPopup::kWidth - 4);
  // Any value other than "left" gets the right-hand table. Both are static, so the returned
  // reference stays valid.
  return side == "left" ? left : right;
}

ButtonCluster::ButtonCluster(platform::Platform& platform, std::string side)
    : MouseOverPopupOwner(*this, platform.catalog), leftOrRight(std::move(side)), platform_(platform) {
  name = "buttonCluster";
  // Reads the member, because the side parameter has already been moved from.
  laid_ = MenuLayout::build(*this, layout(leftOrRight), platform.catalog, scope_);
  panel = MenuLayout::find<platform::Clip>(laid_, "panel");
  enduranceButton = MenuLayout::find<TextButton>(laid_, "enduranceButton");
  suddenDeathButton = MenuLayout::find<TextButton>(laid_, "suddenDeathButton");
  for (const MenuLayout::Placed& placed : laid_) {
    if (!placed.row->hasTip()) continue;
    // Tips are stored under the object's name, so the names in the table must differ.
    setTip(placed.object->name, {placed.tip, placed.tipAt.x, placed.tipAt.y});
    wireTip(*placed.object, scope_);
  }
  for (TextButton* b : {enduranceButton.get(), suddenDeathButton.get()}) {
    // The comparison is strict: shown at 5000, a press at 5000 does not count and one at 5016
    // does.
    b->press.connect(
        scope_, [this](platform::PointerEvent&) { pressAfterShown_ = platform_.scheduler.now() > shownAt_; });
  }
}

void ButtonCluster::onStageChanged(platform::Stage* stage) {
  // Leaving the stage passes null and keeps the old time; being added again sets a new one.
  if (stage) shownAt_ = platform_.scheduler.now();
}

void ButtonCluster::onChoose(TextButton& button, std::function<void()> action) {
  button.click.connect(scope_, [this, fn = std::move(action)](platform::PointerEvent&) {
    if (pressAfterShown_) fn();
  });
}

platform::Rect ButtonCluster::area() const {
  // Mapping two opposite corners takes in the position and scale of the cluster and its parents;
  // the result fits as long as none of them is rotated.
  const platform::Point a = localToGlobal(platform::Point{0, 0});
  const platform::Point b = localToGlobal(platform::Point{kWidth, kHeight});
  return platform::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

#include "general/ButtonCluster.h"

#include "platform/Platform.h"
#include "platform/core/Scheduler.h"

namespace {

std::shared_ptr<TextButton> styleButton(const platform::Catalog& catalog, const std::string& name,
                                        const std::string& art, double y) {
  TextButton::Style style;
  style.width = ButtonCluster::kButtonWidth;
  style.height = ButtonCluster::kButtonHeight;
  style.art = art;
  auto b = std::make_shared<TextButton>(catalog, "", style);  // the art carries the words
  b->name = name;
  b->x = ButtonCluster::kButtonX;
  b->y = y;
  return b;
}

}  // namespace

ButtonCluster::ButtonCluster(platform::Platform& platform, std::string side)
    : MouseOverPopupOwner(*this, platform.catalog), leftOrRight(std::move(side)), platform_(platform) {
  name = "buttonCluster";
  panel = std::make_shared<platform::Clip>(platform.catalog, "ButtonClusterPanel");
  panel->name = "panel";
  addChild(panel);
  enduranceButton = styleButton(platform.catalog, "enduranceButton", "EnduranceButton", kEnduranceY);
  suddenDeathButton = styleButton(platform.catalog, "suddenDeathButton", "SuddenDeathButton", kSuddenDeathY);
  addChild(enduranceButton);
  addChild(suddenDeathButton);

  // Tips open beside the pair: right of it for "right", left of it for "left".
  const double tipX = leftOrRight == "left" ? -MouseOverPopup::kWidth - 4 : kWidth + 4;
  setTip("enduranceButton", {"\nMove as many planes as you can, 2 crashes allowed", tipX, kEnduranceY});
  setTip("suddenDeathButton",
         {"\nMove as many planes as you can; a single crash ends the game.", tipX, kSuddenDeathY});
  for (TextButton* b : {enduranceButton.get(), suddenDeathButton.get()}) {
    wireTip(*b, scope_);
    highlightOnHover(*b, scope_);
    b->press.connect(
        scope_, [this](platform::PointerEvent&) { pressAfterShown_ = platform_.scheduler.now() > shownAt_; });
  }
}

void ButtonCluster::onStageChanged(platform::Stage* stage) {
  if (stage) shownAt_ = platform_.scheduler.now();
}

void ButtonCluster::onChoose(TextButton& button, std::function<void()> action) {
  button.click.connect(scope_, [this, fn = std::move(action)](platform::PointerEvent&) {
    if (pressAfterShown_) fn();
  });
}

platform::Rect ButtonCluster::area() const {
  const platform::Point a = localToGlobal(platform::Point{0, 0});
  const platform::Point b = localToGlobal(platform::Point{kWidth, kHeight});
  return platform::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

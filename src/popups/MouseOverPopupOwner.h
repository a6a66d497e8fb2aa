#pragma once
// What an owner of hover tips has: the open tip (at most one), whether one is open, and a
// table giving, for each tip control by name, its text and where its tip opens in the
// owner's space. Pointer-over of a wired control opens its tip above the owner's other
// children; pointer-out closes it.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/Catalog.h"
#include "platform/display/DisplayObject.h"
#include "popups/MouseOverPopup.h"

class MouseOverPopupOwner {
 public:
  struct Tip {
    std::string text;
    double x = 0;
    double y = 0;
  };

  std::shared_ptr<MouseOverPopup> mouseOverPopup;
  bool mouseOverPopupActive = false;

  // Pointer over a tip control: closes the open tip, then opens the control's own.
  void addMouseOverPopup(platform::PointerEvent& event);
  // Pointer out of it: closes the open tip; does nothing when none is open.
  void removeMouseOverPopup(platform::PointerEvent& event);

  const std::map<std::string, Tip>& tips() const { return tips_; }

 protected:
  MouseOverPopupOwner(platform::DisplayObject& owner, const platform::Catalog& catalog)
      : owner_(owner), catalog_(catalog) {}
  ~MouseOverPopupOwner() = default;

  void setTip(const std::string& control, Tip tip) { tips_[control] = std::move(tip); }
  // Wires pointer-over and pointer-out of `control` (named as in the table) to the pair.
  void wireTip(platform::DisplayObject& control, const platform::Scope& scope);

 private:
  platform::DisplayObject& owner_;
  const platform::Catalog& catalog_;
  std::map<std::string, Tip> tips_;
};

/*
 * Opens and closes hover tips for wired controls. Each pointer-over looks up the control's name in
 * the table, so a tip may be set or changed after wiring.
 */
#include "popups/MouseOverPopupOwner.h"

void MouseOverPopupOwner::addMouseOverPopup(platform::PointerEvent& event) {
  removeMouseOverPopup(event);
  const platform::DisplayObject* control = event.currentTarget;
  if (!control) return;
  auto it = tips_.find(control->name);
  // A control without an entry still closes the previous tip but opens none.
  if (it == tips_.end()) return;
  mouseOverPopup =
      std::make_shared<MouseOverPopup>(catalog_, &owner_, it->second.text, it->second.x, it->second.y);
  owner_.addChild(mouseOverPopup);  // above the owner's other children
  mouseOverPopupActive = true;
}

void MouseOverPopupOwner::removeMouseOverPopup(platform::PointerEvent&) {
  if (!mouseOverPopupActive) return;
  mouseOverPopupActive = false;
  if (mouseOverPopup) mouseOverPopup->removeFromParent();
  mouseOverPopup.reset();
}

// The handlers capture this object, so the scope must not outlive it.
void MouseOverPopupOwner::wireTip(platform::DisplayObject& control, const platform::Scope& scope) {
  control.over.connect(scope, [this](platform::PointerEvent& e) { addMouseOverPopup(e); });
  control.out.connect(scope, [this](platform::PointerEvent& e) { removeMouseOverPopup(e); });
}

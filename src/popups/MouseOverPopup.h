#pragma once
// The menus' hover tip: a small box of text that opens while the pointer rests over a
// control. Once added to its owner it shows its text and moves to its place in the owner's
// space. It never takes the pointer, so the control beneath keeps it.
#include <memory>
#include <string>

#include "platform/display/Catalog.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

class MouseOverPopup : public platform::Sprite {
 public:
  MouseOverPopup(const platform::Catalog& catalog, platform::DisplayObject* parent, std::string alertText,
                 double x, double y);

  platform::DisplayObject* p;  // the owner that opened it
  std::string alertText;
  double textX;
  double textY;
  std::shared_ptr<platform::Clip> box;
  std::shared_ptr<platform::TextField> textField;

  static constexpr double kWidth = 300;
  static constexpr double kHeight = 112;

 protected:
  void onStageChanged(platform::Stage* stage) override;
};
